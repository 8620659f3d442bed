#pragma once
// The toys lying on the board of a saved unfinished level, in the order they
// were added. Init and ClearDatas change the list in memory only; SaveData
// writes it. Payload: int32 record count, then the records (ToyData).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "foundation/ToyData.h"
#include "platform/engine/Transform.h"

namespace Vessik::Data {

class ToyDataLogger : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  const std::vector<ToyData>& ToyDatas() const { return toyDatas; }
  // Appends the id with the toy's world position now, then raises OnGameDataChanged.
  void Init(const std::string& toyId, const Engine::Transform& toyPosition);
  void ClearDatas() { toyDatas.clear(); }
  void SaveData();

  std::function<void()> OnGameDataChanged;  // nothing in the game listens

 protected:
  // The record count read, after the records themselves.
  virtual void OnRecordsRead(std::int32_t count) {}

 private:
  std::vector<ToyData> toyDatas;
};

}  // namespace Vessik::Data
