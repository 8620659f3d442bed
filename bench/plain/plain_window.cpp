// The plain SDL2 programs the window's benchmarks measure the game against:
// nothing but SDL and OpenGL, no game, no sound.
//   plain_window start            opens the game's GL window, presents one
//                                 frame and says "frame"
//   plain_window draw FILE FRAMES draws the triangles FILE holds (written by
//                                 the window benchmark: meshes, their places
//                                 and colours, the camera and the light), one
//                                 draw per copy with the game's lit shading,
//                                 and says "drawn <ms a frame>"
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PlainScene.h"

namespace {

SDL_Window* window = nullptr;

// Leaves a current GL context behind, which every later gl call needs. False means that SDL, the
// window or the context could not be had.
bool OpenWindow() {
  // Must come before SDL_Init, which would otherwise install SDL's own handlers for interrupt and
  // terminate signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // The attributes only affect windows and contexts created after them. Version 3.3 core matches
  // the shaders' #version 330 core.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) return false;
  // Acts on the current context, so it follows its creation. Where the driver honours it, each
  // swap waits for the display's refresh, and that wait is part of the frame times Draw reports.
  SDL_GL_SetSwapInterval(1);
  return true;
}

// Lights each vertex, not each pixel. A normal facing away from the viewer is flipped, so both
// sides of a surface are lit. Diffuse light wraps past the edge: a dot product of 1 gives 1, 0
// gives about 0.23, and -0.3 or less gives 0. With useVertexColor 0 the mix yields white, leaving
// the material colour alone.
const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec4 materialColor;
uniform float useVertexColor;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 cameraPosition;
out vec4 shaded;
void main() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  vec3 n = normalize(normalMatrix * normal);
  vec3 toViewer = normalize(cameraPosition - world.xyz);
  if (dot(n, toViewer) < 0.0) n = -n;
  vec4 base = materialColor * mix(vec4(1.0), color, useVertexColor);
  float diffuse = clamp((dot(n, toLight) + 0.3) / 1.3, 0.0, 1.0);
  float highlight = pow(max(dot(n, normalize(toLight + toViewer)), 0.0), 24.0) * 0.25;
  float rim = pow(1.0 - max(dot(n, toViewer), 0.0), 3.0) * 0.1;
  shaded = vec4(base.rgb * (ambient + lightColor * diffuse) + lightColor * highlight + vec3(rim), base.a);
}
)";

// Passes on the colour interpolated between the three vertices.
const char* LitFragment = R"(#version 330 core
in vec4 shaded;
out vec4 fragColor;
void main() { fragColor = shaded; }
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

int Start() {
  if (!OpenWindow()) return 3;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  // Said only after the swap. The flush matters because stdout is fully buffered on a pipe:
  // without it the reader would get the line at exit, with SDL's shutdown counted in its time.
  std::puts("frame");
  std::fflush(stdout);
  SDL_Quit();
  return 0;
}

int Draw(const char* file, int frames) {
  PlainScene scene;
  // Read before the window opens, so an unreadable file ends with 4 without needing a display.
  if (!scene.Read(file)) return 4;
  if (!OpenWindow()) return 3;
  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, LitVertex));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, LitFragment));
  glLinkProgram(program);
  // glUniform calls write to the program in use, so this precedes them all. The camera and light
  // values set below stay in the program for every frame; only the four locations looked up here
  // change per item.
  glUseProgram(program);
  auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
  const GLint model = at("model"), normalMatrix = at("normalMatrix"), materialColor = at("materialColor"),
              useVertexColor = at("useVertexColor");
  glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, scene.view.viewProjection);
  glUniform3fv(at("toLight"), 1, scene.view.toLight);
  glUniform3fv(at("lightColor"), 1, scene.view.lightColor);
  glUniform3fv(at("ambient"), 1, scene.view.ambient);
  glUniform3fv(at("cameraPosition"), 1, scene.view.cameraPosition);

  std::vector<GLuint> arrays(scene.meshes.size());
  glGenVertexArrays(static_cast<GLsizei>(arrays.size()), arrays.data());
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const auto& mesh = scene.meshes[i];
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // Bound before the buffers: the vertex array records the element buffer binding and, at each
    // glVertexAttribPointer, the buffer then bound to GL_ARRAY_BUFFER. Drawing therefore needs
    // only this one bind per item.
    glBindVertexArray(arrays[i]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(float)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = PlainScene::FloatsPerVertex * sizeof(float);
    const int sizes[3] = {3, 3, 4};
    std::size_t offset = 0;
    // Attribute numbers match the shader's layout locations. The offsets come to 0, 12 and 24
    // bytes within a stride of 40.
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
      offset += sizes[attribute] * sizeof(float);
    }
  }

  auto drawFrame = [&] {
    SDL_Event event;
    // Events are dropped; draining the queue keeps the window responsive to the window system.
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(scene.view.clearColor[0], scene.view.clearColor[1], scene.view.clearColor[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Triangles that come out counter-clockwise on the screen are culled.
    glFrontFace(GL_CW);
    // Items are drawn in file order. Translucent ones blend over what is already there and still
    // write depth, so the order affects the picture.
    for (const auto& item : scene.items) {
      const bool translucent = item.color[3] < 1;
      if (translucent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
      glUniformMatrix4fv(model, 1, GL_FALSE, item.model);
      glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, item.normalMatrix);
      glUniform4fv(materialColor, 1, item.color);
      glUniform1f(useVertexColor, item.useVertexColor);
      glBindVertexArray(arrays[item.mesh]);
      // The null pointer is byte offset 0 in the element buffer held by the bound vertex array.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(scene.meshes[item.mesh].indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    SDL_GL_SwapWindow(window);
  };
  for (int i = 0; i < 30; ++i) drawFrame();  // the driver settles
  auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) drawFrame();
  // Runs until the last swap returns, the settling frames left out: 60 frames in 900 ms print as
  // drawn 15.000000.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("drawn %f\n", ms / frames);
  std::fflush(stdout);
  SDL_Quit();
  return 0;
}

}  // namespace

// Exit codes tell the caller what failed: 2 for wrong arguments, 3 for no window or context, 4 for
// an unreadable scene file.
int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "start") == 0) return Start();
  if (argc == 4 && std::strcmp(argv[1], "draw") == 0) return Draw(argv[2], std::atoi(argv[3]));
  std::fprintf(stderr, "usage: plain_window start | draw FILE FRAMES\n");
  return 2;
}
