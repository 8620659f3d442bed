/*
 * Carries one frame's camera, light, meshes and placed copies between two processes through a
 * binary file. Write puts out the view, then a count and the raw bytes of each array; Read takes
 * the same sequence back, so a change of order or type must be made in both. Structs go out as
 * they lie in memory, which ties writer and reader to one layout and byte order.
 */
#pragma once
// The triangles of a drawn frame, as the window benchmark hands them to the
// plain program: each mesh once (position, normal and colour a vertex, its
// triangles wound to face their normals), each copy with its place and
// material, the camera and the light. Standard library only.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct PlainScene {
  // Position 3, normal 3, colour 4: vertex v begins at float 10 * v.
  static constexpr int FloatsPerVertex = 10;
  struct Mesh {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
  };
  // Written as raw bytes, so its members must stay plain values without pointers: 4 + 64 + 36 + 16
  // + 4 = 124 bytes, no padding.
  struct Item {
    std::uint32_t mesh;
    float model[16];
    float normalMatrix[9];
    float color[4];
    float useVertexColor;
  };

  struct View {
    float viewProjection[16];
    float toLight[3], lightColor[3], ambient[3], cameraPosition[3], clearColor[3];
  };

  View view;
  std::vector<Mesh> meshes;
  std::vector<Item> items;

  // A mesh counts once for each item that draws it: 36 indices under 3 items give 3 * 12 = 36.
  std::size_t TriangleCount() const {
    std::size_t triangles = 0;
    for (const Item& item : items) triangles += meshes[item.mesh].indices.size() / 3;
    return triangles;
  }

  bool Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&view), sizeof view);
    Count(out, meshes.size());
    for (const Mesh& mesh : meshes) {
      Count(out, mesh.vertices.size());
      out.write(reinterpret_cast<const char*>(mesh.vertices.data()), static_cast<std::streamsize>(mesh.vertices.size() * sizeof(float)));
      Count(out, mesh.indices.size());
      out.write(reinterpret_cast<const char*>(mesh.indices.data()),
                static_cast<std::streamsize>(mesh.indices.size() * sizeof(std::uint32_t)));
    }
    Count(out, items.size());
    out.write(reinterpret_cast<const char*>(items.data()), static_cast<std::streamsize>(items.size() * sizeof(Item)));
    return static_cast<bool>(out);
  }

  bool Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(&view), sizeof view);
    meshes.resize(Count(in));
    for (Mesh& mesh : meshes) {
      mesh.vertices.resize(Count(in));
      in.read(reinterpret_cast<char*>(mesh.vertices.data()), static_cast<std::streamsize>(mesh.vertices.size() * sizeof(float)));
      mesh.indices.resize(Count(in));
      in.read(reinterpret_cast<char*>(mesh.indices.data()), static_cast<std::streamsize>(mesh.indices.size() * sizeof(std::uint32_t)));
    }
    items.resize(Count(in));
    in.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(items.size() * sizeof(Item)));
    // After this check a caller can index meshes, or an array parallel to it, by item.mesh.
    for (const Item& item : items) {
      if (item.mesh >= meshes.size()) return false;
    }
    return static_cast<bool>(in);
  }

 private:
  static void Count(std::ofstream& out, std::size_t count) {
    auto value = static_cast<std::uint64_t>(count);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // A failed read gives 0, so the arrays that follow become empty, and the stream's failed state
  // makes Read return false.
  static std::size_t Count(std::ifstream& in) {
    std::uint64_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? static_cast<std::size_t>(value) : 0;
  }
};
