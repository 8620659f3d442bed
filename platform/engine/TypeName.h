#pragma once
#include <string>
#include <typeinfo>

namespace Vessik::Engine {

// The readable, namespace-qualified name of a type ("Vessik::Economy::LifeManager").
std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace Vessik::Engine
