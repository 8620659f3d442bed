#pragma once
// A template of the run's TemplateLibrary, named by data: a data asset field
// (a toy catalogue entry naming its model) holds the template's name, checked
// against the library's definitions when the asset is read. The template is
// made on first use, so Get may make it.
#include <string>

namespace Vessik::Engine {

class SceneObject;

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string name) : templateName(std::move(name)) {}

  const std::string& Name() const { return templateName; }
  // Null when no name is set or the name is not defined.
  SceneObject* Get() const;

  // Whether the running game's library defines `name`.
  static bool IsDefined(const std::string& name);

 private:
  std::string templateName;
};

}  // namespace Vessik::Engine
