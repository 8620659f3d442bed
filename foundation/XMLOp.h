#pragma once
// Objects written to and read back from XML files. A type lists its fields
// as plain records do, in one member that serves both ways:
//   void ListFields(Core::XmlFields& fields) { fields("level", level)("childList", childList); }
// Numbers, Booleans, texts, listed types and lists of any of these are
// written as elements named after their fields (a list's entries as "item"),
// under a root element named after the type. A field missing from the file
// keeps its default; a file that can not be read, or a value that does not
// fit its field, is an error naming the file and the field, and nothing is
// returned.
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "platform/engine/TypeName.h"

namespace Vessik::Core {

class XmlFields;

template <typename T>
concept XmlRecord = requires(T& record, XmlFields& fields) { record.ListFields(fields); };

class XmlFields {
 public:
  enum class Mode { Write, Read };
  XmlFields(pugi::xml_node node, Mode mode, std::string place, std::string* problem)
      : node(node), mode(mode), place(std::move(place)), problem(problem) {}

  template <typename T>
  XmlFields& operator()(const char* name, T& value) {
    std::string at = place.empty() ? name : place + "." + name;
    if (mode == Mode::Write) {
      Write(node.append_child(name), value);
    } else if (auto child = node.child(name)) {
      Read(child, value, at);
    }
    return *this;
  }

 private:
  template <typename T>
  void Write(pugi::xml_node to, T& value) {
    if constexpr (XmlRecord<T>) {
      XmlFields nested(to, Mode::Write, {}, problem);
      value.ListFields(nested);
    } else if constexpr (std::is_same_v<T, std::string>) {
      to.text().set(value.c_str());
    } else if constexpr (std::is_same_v<T, bool>) {
      to.text().set(value ? "true" : "false");
    } else if constexpr (std::is_arithmetic_v<T>) {
      to.text().set(value);
    } else {
      for (auto& entry : value) Write(to.append_child("item"), entry);
    }
  }

  template <typename T>
  void Read(pugi::xml_node from, T& value, const std::string& at) {
    if (problem && !problem->empty()) return;
    if constexpr (XmlRecord<T>) {
      XmlFields nested(from, Mode::Read, at, problem);
      value.ListFields(nested);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = from.text().get();
    } else if constexpr (std::is_same_v<T, bool>) {
      std::string text = from.text().get();
      if (text != "true" && text != "false") return Fail(at, text, "is not true or false");
      value = text == "true";
    } else if constexpr (std::is_arithmetic_v<T>) {
      std::string text = from.text().get();
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size()) Fail(at, text, "does not fit the field");
    } else {
      value.clear();
      int index = 0;
      for (auto item : from.children("item")) {
        typename T::value_type entry{};
        Read(item, entry, at + "[" + std::to_string(index++) + "]");
        value.push_back(std::move(entry));
      }
    }
  }

  void Fail(const std::string& at, const std::string& text, const char* why) {
    if (problem) *problem = "'" + text + "' of " + at + " " + why;
  }

  pugi::xml_node node;
  Mode mode;
  std::string place;
  std::string* problem;
};

struct XMLOp {
  template <XmlRecord T>
  static bool Serialize(T object, const std::filesystem::path& path) {
    pugi::xml_document document;
    XmlFields fields(document.append_child(RootName<T>().c_str()), XmlFields::Mode::Write, {}, nullptr);
    object.ListFields(fields);
    return Saved(document, path);
  }

  template <XmlRecord T>
  static std::optional<T> Deserialize(const std::filesystem::path& path) {
    pugi::xml_document document;
    std::string problem = Loaded(document, path);
    auto root = document.child(RootName<T>().c_str());
    if (problem.empty() && !root) problem = "it holds no " + RootName<T>();
    T object{};
    if (problem.empty()) {
      XmlFields fields(root, XmlFields::Mode::Read, {}, &problem);
      object.ListFields(fields);
    }
    if (!problem.empty()) {
      Reject(path, problem);
      return std::nullopt;
    }
    return object;
  }

 private:
  // The type's own name, without its namespaces.
  template <typename T>
  static std::string RootName() {
    std::string name = Engine::TypeName<T>();
    auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
  }
  static bool Saved(const pugi::xml_document& document, const std::filesystem::path& path);
  static std::string Loaded(pugi::xml_document& document, const std::filesystem::path& path);
  static void Reject(const std::filesystem::path& path, const std::string& problem);
};

}  // namespace Vessik::Core
