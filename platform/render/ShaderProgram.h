#pragma once
// A linked pair of OpenGL shaders and its uniform locations. Only the
// window's renderer makes them, with its context current. A shader that does
// not build is a programming error: the constructor throws std::runtime_error
// with the driver's log.
#include <map>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Vessik::Engine::Render {

class ShaderProgram {
 public:
  ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  void Set(const char* uniform, float value);
  void Set(const char* uniform, int value);
  void Set(const char* uniform, glm::vec2 value);
  void Set(const char* uniform, glm::vec3 value);
  void Set(const char* uniform, glm::vec4 value);
  void Set(const char* uniform, const glm::mat3& value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  int Location(const char* uniform);

  unsigned program = 0;
  std::map<std::string, int, std::less<>> locations;
};

}  // namespace Vessik::Engine::Render
