/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * both stages, links them and throws with the driver's log if a step fails. After that, Use must
 * come before Set, since Set writes to whichever program is current. Locations are asked of the
 * driver once per name and then kept.
 */
#include "platform/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace Vessik::Engine::Render {

namespace {
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  // The version line has to come first in a shader, so it is put in front here and the sources
  // must not carry their own.
  const char* sources[] = {"#version 330 core\n", source};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so an empty log still reads as an empty string.
    std::vector<char> log(std::max(length, 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + " does not compile: " + log.data());
  }
  return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // The shaders are still attached, so OpenGL only marks them here and frees them along with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(std::max(length, 1));
    glGetProgramInfoLog(program, length, nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(program);
    throw std::runtime_error("shader " + name + " does not link: " + log.data());
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Location(const char* uniform) {
  auto it = locations.find(uniform);
  // A name the program does not have, or that its compiler dropped as unused, is kept as -1;
  // setting it then does nothing and raises no error.
  if (it == locations.end()) it = locations.emplace(uniform, glGetUniformLocation(program, uniform)).first;
  return it->second;
}

void ShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, glm::vec2 value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, glm::vec3 value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, glm::vec4 value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, const glm::mat3& value) {
  // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Vessik::Engine::Render
