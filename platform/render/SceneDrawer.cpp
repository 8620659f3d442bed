/*
 * Draws one camera's view of the 3D scene into its part of the window. Draw sets the viewport,
 * clears, fills the lit shader's uniforms and gathers the visible meshes into `items`, sorted by
 * distance; the passes then run over that list in a fixed order, each building on the depth and
 * colours left by those before. The passes share `viewProjection`, and shadows and particles share
 * one vertex list, so Draw has to set up the frame before any of them. Each pass puts back the
 * blending and depth-write state it changed, because the next one counts on it.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Engine::Render {

namespace {
// Shading happens at the vertices: the software renderer's time goes on pixels.
const char* LitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
// Each copy's own (see InstanceStream).
layout(location = 3) in mat4 model;
layout(location = 7) in mat3 normalMatrix;
layout(location = 10) in vec4 materialColor;
layout(location = 11) in float useVertexColor;
uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 cameraPosition;
uniform vec3 cameraForward;
uniform float orthographic;
out vec4 shaded;
void main() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  vec3 n = normalize(normalMatrix * normal);
  vec3 toViewer = orthographic > 0.5 ? -cameraForward : normalize(cameraPosition - world.xyz);
  if (dot(n, toViewer) < 0.0) n = -n;  // both sides are lit as the front
  vec4 base = materialColor * mix(vec4(1.0), color, useVertexColor);
  float diffuse = clamp((dot(n, toLight) + 0.3) / 1.3, 0.0, 1.0);
  float highlight = pow(max(dot(n, normalize(toLight + toViewer)), 0.0), 24.0) * 0.25;
  float rim = pow(1.0 - max(dot(n, toViewer), 0.0), 3.0) * 0.1;
  shaded = vec4(base.rgb * (ambient + lightColor * diffuse) + lightColor * highlight + vec3(rim), base.a);
}
)";

const char* LitFragment = R"(
in vec4 shaded;
out vec4 fragColor;
void main() { fragColor = shaded; }
)";

// The shift is multiplied by w so that the perspective division cancels it out again: a mesh moves
// by the same number of pixels on screen whether it is near or far.
const char* FlatVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
uniform vec2 shift;  // clip units: moves the whole picture of the mesh on screen
void main() {
  gl_Position = viewProjection * model * vec4(position, 1.0);
  gl_Position.xy += shift * gl_Position.w;
}
)";

const char* FlatFragment = R"(
uniform vec4 flatColor;
out vec4 fragColor;
void main() { fragColor = flatColor; }
)";

const char* SoftVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 along;
out vec4 tint;
void main() {
  along = corner;
  tint = color;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// `along` runs from -1 to 1 across the quad, so its length is 1 on the inscribed circle and the
// quad's corners come out fully transparent. With solidPart 0.55, a pixel at 0.775 of the radius
// has half the strength.
const char* SoftFragment = R"(
in vec2 along;
in vec4 tint;
uniform float solidPart;  // the fraction of the radius drawn at full strength
out vec4 fragColor;
void main() {
  float r = length(along);
  fragColor = vec4(tint.rgb, tint.a * (1.0 - smoothstep(solidPart, 1.0, r)));
}
)";

constexpr float GroundHeight = 0;
// Points from the scene towards the light; used when no light is passed to Draw.
const glm::vec3 DefaultToLight = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.55f));

// The eight corners of `bounds` in world space.
void WorldBox(const Bounds& bounds, const glm::mat4& model, glm::vec3& low, glm::vec3& high) {
  low = glm::vec3(1e30f);
  high = glm::vec3(-1e30f);
  // All eight are needed, since after a rotation any of them may be the outermost. The bits of `i`
  // pick the side on each axis: 5 (binary 101) is the high x, low y, high z corner.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner = bounds.min() + bounds.size * glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    glm::vec3 world(model * glm::vec4(corner, 1.0f));
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
}

// Adds two triangles, six vertices, around `centre`. The axes are half the quad's width and
// height, so the corner values of -1 and 1 reach exactly its edges.
void AddSoftQuad(std::vector<SceneDrawer::SoftVertex>& out, glm::vec3 centre, glm::vec3 axisA, glm::vec3 axisB,
                 const Color& color) {
  const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (glm::vec2 c : corners) {
    glm::vec3 p = centre + axisA * c.x + axisB * c.y;
    out.push_back({{p.x, p.y, p.z}, {c.x, c.y}, {color.r, color.g, color.b, color.a}});
  }
}

// Bit n of the mask stands for layer n: a mask of 8 holds layer 3 alone.
bool InMask(const SceneObject& object, int layerMask) { return (layerMask >> object.Layer()) & 1; }
}  // namespace

// The stream's entries give float counts and offsets in the order of the soft shader's locations
// 0, 1 and 2; a change to SoftVertex has to be made in both.
SceneDrawer::SceneDrawer()
    : lit("lit mesh", LitVertex, LitFragment),
      flat("flat mesh", FlatVertex, FlatFragment),
      soft("soft sprites", SoftVertexSource, SoftFragment),
      softStream(sizeof(SoftVertex), {{3, offsetof(SoftVertex, position)},
                                      {2, offsetof(SoftVertex, corner)},
                                      {4, offsetof(SoftVertex, color)}}) {}

void SceneDrawer::Draw(const Camera& camera, const std::vector<MeshRenderer*>& renderers, const DirectionalLight* light,
                       const std::vector<Widgets::ParticleEffect*>& effects) {
  Rect area = camera.PixelViewport();
  int x = static_cast<int>(std::lround(area.x)), y = static_cast<int>(std::lround(area.y));
  int w = static_cast<int>(std::lround(area.width)), h = static_cast<int>(std::lround(area.height));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // A clip only for a part of the window: a whole-window clear is the driver's cheapest.
  if (x > 0 || y > 0 || w < Screen::Width() || h < Screen::Height()) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // glClear obeys the write masks, so depth and stencil writes have to be on before it.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  const Color& clear = camera.clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1);
  // A clear colour with alpha 0 keeps the colours already there, so this camera draws over the
  // earlier picture. Depth and stencil are cleared regardless: the outlines count on a stencil of
  // 0.
  glClear((clear.a > 0 ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  const Transform& eye = camera.transform();
  // The light's forward is the way its rays travel; the shader wants the opposite.
  glm::vec3 toLight = light ? -light->transform().Forward() : DefaultToLight;
  Color lightColor = light ? light->color : Color::White();
  float intensity = light ? light->intensity : 0.62f;
  Color ambient = light ? light->ambient : Color(0.38f, 0.38f, 0.43f);
  lit.Use();
  lit.Set("viewProjection", viewProjection);
  lit.Set("toLight", glm::normalize(toLight));
  lit.Set("lightColor", glm::vec3(lightColor.r, lightColor.g, lightColor.b) * intensity);
  lit.Set("ambient", glm::vec3(ambient.r, ambient.g, ambient.b));
  lit.Set("cameraPosition", eye.Position());
  lit.Set("cameraForward", eye.Forward());
  lit.Set("orthographic", camera.orthographic ? 1.0f : 0.0f);

  items.clear();
  for (MeshRenderer* renderer : renderers) {
    if (!renderer->mesh || !renderer->IsEnabledAndActive() || !InMask(renderer->Owner(), camera.layerMask)) continue;
    const auto& uploaded = meshes.Get(renderer->mesh);
    if (uploaded.indexCount == 0) continue;
    // When the outline found is off, the mesh goes without one; no other is looked for further up.
    Outline* outline = renderer->Owner().FindInParents<Outline>();
    if (outline && !outline->IsEnabledAndActive()) outline = nullptr;
    items.push_back({renderer, &uploaded, outline, 0});
  }
  // Nearest first, so hidden parts fail the depth test before they are shaded;
  // by the far side of each one's bounds, so the large ground goes last.
  glm::vec3 forward = eye.Forward(), from = eye.Position();
  for (Item& item : items) {
    const Transform& place = item.renderer->transform();
    glm::vec3 centre = place.PointToWorld(item.mesh->bounds.center);
    glm::vec3 reach = glm::abs(place.WorldScale()) * item.mesh->bounds.HalfSize();
    // A ground centred 10 ahead with a reach of 50 sorts at 60, after a toy 20 ahead with a reach
    // of 1, at 21.
    item.distance = glm::dot(centre - from, forward) + glm::length(reach);
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Opaque meshes go first, as they write the depth the rest is tested against. Shadows come next
  // because they blend onto the ground already drawn, and translucent meshes then blend over both.
  DrawLit(items, false);
  DrawShadows(items);
  DrawLit(items, true);
  DrawOutlines(items, {static_cast<float>(w), static_cast<float>(h)});
  worldSprites.Draw(viewProjection, camera.layerMask);
  DrawParticles(camera, effects, camera.layerMask);
  // The scissor would otherwise also clip whatever is drawn after this camera.
  glDisable(GL_SCISSOR_TEST);
}

// Draws a single copy for the outline passes. `program` has to be in use already, with its other
// uniforms set; only the model matrix is set here.
void SceneDrawer::DrawMesh(ShaderProgram& program, const Item& item) {
  program.Set("model", item.renderer->transform().LocalToWorld());
  glBindVertexArray(item.mesh->vertexArray);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

// The copies of one mesh in a pass go in one draw: the opaque ones all
// together, nearest run first; the translucent ones only where they follow
// one another, so they still blend in their order.
void SceneDrawer::DrawLit(const std::vector<Item>& items, bool translucent) {
  runs.clear();
  for (const Item& item : items) {
    if ((item.renderer->color.a < 1) != translucent) continue;
    // Opaque items join any earlier run of their mesh, translucent ones only the last run. Items
    // A, A, B, A make two runs when opaque (three A, one B) but three when translucent (two A, one
    // B, one A).
    auto run = translucent ? (runs.empty() || runs.back().mesh != item.mesh ? runs.end() : runs.end() - 1)
                           : std::find_if(runs.begin(), runs.end(), [&](const Run& r) { return r.mesh == item.mesh; });
    if (run == runs.end()) run = runs.insert(runs.end(), Run{item.mesh, {}});
    // Runs point into `items`, which must not be changed or sorted until they are drawn.
    run->members.push_back(&item);
  }
  if (runs.empty()) return;
  instances.clear();
  // The copies are laid out run after run, in the order the draw loop below walks them, so a
  // running sum finds each run's start: runs of 3 and 2 copies start at 0 and 3.
  for (const Run& run : runs) {
    for (const Item* item : run.members) instances.push_back(InstanceOf(*item));
  }
  // The shadow pass switches to another program between the two lit passes. The uniforms set in
  // Draw stay with this one and need no second setting.
  lit.Use();
  instanceStream.Send(instances);
  // The uploads face their normals; in this left-handed world a triangle
  // seen from its normals' side turns clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  if (translucent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent surfaces are tested against depth but leave none, so they do not hide what is
    // drawn after them.
    glDepthMask(GL_FALSE);
  }
  std::size_t first = 0;
  for (const Run& run : runs) {
    instanceStream.Draw(*run.mesh, first, run.members.size());
    first += run.members.size();
    ++litDraws;
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

MeshInstance SceneDrawer::InstanceOf(const Item& item) {
  MeshInstance instance;
  glm::mat4 model = item.renderer->transform().LocalToWorld();
  // The inverse transpose keeps normals at right angles to the surface under uneven scale: a scale
  // of (2, 1, 1) halves a normal's x instead of doubling it. Its length does not matter, as the
  // vertex shader normalizes the result.
  glm::mat3 normalMatrix(glm::inverseTranspose(model));
  std::copy_n(glm::value_ptr(model), 16, instance.model);
  std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
  glm::vec4 color = item.renderer->color.ToVec4();
  std::copy_n(glm::value_ptr(color), 4, instance.color);
  instance.useVertexColor = item.renderer->vertexColors ? 1.0f : 0.0f;
  return instance;
}

// Lays a soft dark blob on the ground below each mesh that asks for one, sized by its world box
// and weaker the higher the mesh floats.
void SceneDrawer::DrawShadows(const std::vector<Item>& items) {
  std::vector<SoftVertex>& vertices = softVertices;
  vertices.clear();
  const Color shade(0.05f, 0.05f, 0.12f, 1);
  for (const Item& item : items) {
    if (!item.renderer->groundShadow) continue;
    glm::vec3 low, high;
    WorldBox(item.mesh->bounds, item.renderer->transform().LocalToWorld(), low, high);
    float height = low.y - GroundHeight;
    // Meshes reaching more than 0.05 below the ground cast no blob; a shallower dip counts as
    // standing on it, since the fade is clamped to 1.
    if (height < -0.05f) continue;
    float radius = 0.55f * std::max(high.x - low.x, high.z - low.z);
    float reach = radius * 3 + 0.5f;  // the blob fades out by this height
    // An opaque mesh 2 wide has radius 1.1 and reach 3.8. Floating 1.9 up, it fades to 0.5, which
    // gives alpha 0.225 and a radius widened to 1.265.
    float fade = std::clamp(1 - height / reach, 0.0f, 1.0f);
    if (fade <= 0 || radius <= 0) continue;
    Color color = shade;
    color.a = 0.45f * fade * std::min(item.renderer->color.a, 1.0f);
    radius *= 1 + 0.3f * (1 - fade);
    glm::vec3 centre((low.x + high.x) / 2, GroundHeight + 0.004f, (low.z + high.z) / 2);
    AddSoftQuad(vertices, centre, {radius, 0, 0}, {0, 0, radius}, color);
  }
  if (vertices.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Together with the small lift above the ground, this pulls the blobs towards the viewer in
  // depth, so they do not flicker against the ground they lie on.
  glPolygonOffset(-1, -4);
  soft.Use();
  soft.Set("solidPart", 0.15f);
  DrawSoft(soft, vertices);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Handles the meshes of each outline as one group: their joint silhouette is marked in the
// stencil, the line is drawn outside that mark, and the fill goes over the meshes last.
void SceneDrawer::DrawOutlines(const std::vector<Item>& items, glm::vec2 viewportPixels) {
  std::map<Outline*, std::vector<const Item*>> groups;
  for (const Item& item : items) {
    if (item.outline) groups[item.outline].push_back(&item);
  }
  if (groups.empty()) return;
  flat.Use();
  flat.Set("viewProjection", viewProjection);
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  int mark = 0;
  for (const auto& [outline, members] : groups) {
    // Marks run from 1 to 255 and then start at 1 again, never 0, which is the cleared stencil's
    // value.
    mark = mark % 255 + 1;
    // The silhouette of the whole group, hidden parts included.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, mark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    flat.Set("shift", glm::vec2(0.0f));
    for (const Item* item : members) DrawMesh(flat, *item);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    // The line, outside the silhouette: the back pass where nearer meshes
    // hide the outlined ones, the front pass where they are in view.
    if (outline->color.a > 0) {
      // The stencil operation is still the silhouette's replace, so a pixel that takes the line
      // also takes the mark and later steps skip it. Without that, a translucent line would blend
      // with itself up to twelve times. It also means that a pixel taken by the back pass is not
      // drawn again by the front pass.
      glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
      flat.Set("flatColor", outline->color.ToVec4());
      if (outline->back.on) DrawLine(members, outline->lineWidth * outline->back.dilateShift, GL_GREATER, viewportPixels);
      if (outline->front.on) DrawLine(members, outline->lineWidth * outline->front.dilateShift, GL_LEQUAL, viewportPixels);
      // DrawLine leaves its own depth test behind; the fill and the later passes need this one.
      glDepthFunc(GL_LEQUAL);
    }
    if (outline->fillColor.a > 0) {
      // The line has spread the mark beyond the meshes, so the fill ignores the stencil and leaves
      // it as it is.
      glStencilFunc(GL_ALWAYS, mark, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      flat.Set("shift", glm::vec2(0.0f));
      flat.Set("flatColor", outline->fillColor.ToVec4());
      for (const Item* item : members) DrawMesh(flat, *item);
    }
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// The silhouette moved around a circle of `width` pixels; the stencil lets each pixel take it once.
void SceneDrawer::DrawLine(const std::vector<const Item*>& members, float width, unsigned depthTest,
                           glm::vec2 viewportPixels) {
  if (width <= 0) return;
  glDepthFunc(depthTest);
  constexpr int Steps = 12;
  for (int step = 0; step < Steps; ++step) {
    float angle = 6.2831853f * step / Steps;
    // Clip space is 2 units across the viewport, hence the doubling: a width of 4 in a viewport
    // 800 pixels wide is a shift of 0.01 along x. Dividing by each side separately keeps the line
    // equally wide both ways.
    flat.Set("shift", glm::vec2(std::cos(angle), std::sin(angle)) * width * 2.0f / viewportPixels);
    for (const Item* item : members) DrawMesh(flat, *item);
  }
}

// Turns each particle into a quad spanned by the camera's right and up, so it always faces the
// viewer. Only the layer is checked here; which effects are on is up to the caller's list.
void SceneDrawer::DrawParticles(const Camera& camera, const std::vector<Widgets::ParticleEffect*>& effects, int layerMask) {
  std::vector<SoftVertex>& vertices = softVertices;
  vertices.clear();
  glm::vec3 right = camera.transform().Right(), up = camera.transform().Up();
  for (auto* effect : effects) {
    if (!InMask(effect->Owner(), layerMask)) continue;
    const Transform& place = effect->transform();
    glm::mat4 toWorld = place.LocalToWorld();
    glm::vec3 scale = glm::abs(place.WorldScale());
    float sizeScale = std::max({scale.x, scale.y, scale.z});
    for (const auto& particle : effect->Particles()) {
      glm::vec3 centre(toWorld * glm::vec4(particle.position, 1.0f));
      // The largest axis scale sizes the dot, which keeps it round under uneven scale: size 0.2 at
      // scale (1, 2, 1) gives a half-width of 0.2.
      float half = particle.size * sizeScale * 0.5f;
      AddSoftQuad(vertices, centre, right * half, up * half, particle.color);
    }
  }
  if (vertices.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  soft.Use();
  soft.Set("solidPart", 0.55f);
  DrawSoft(soft, vertices);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Expects `program` in use with its solidPart set, and the list not empty, as both callers see to.
void SceneDrawer::DrawSoft(ShaderProgram& program, const std::vector<SoftVertex>& vertices) {
  program.Set("viewProjection", viewProjection);
  softStream.DrawTriangles(vertices);
}

}  // namespace Vessik::Engine::Render
