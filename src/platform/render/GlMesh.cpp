/*
 * Uploads a mesh once into static buffers and draws many copies of it with one instanced call. The
 * vertex array remembers the mesh attributes and the index buffer from construction, while the
 * per-instance attributes are only enabled there. BindInstances must therefore run before
 * DrawInstanced, to point them at a buffer and to leave the vertex array bound for the draw.
 */
#include "platform/render/GlMesh.h"

#include <cstdint>

#include "platform/render/RenderBatch.h"

namespace {

// With a buffer bound, GL takes the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

GlMesh::GlMesh(const MeshData& mesh)
    : mIndexCount(static_cast<GLsizei>(mesh.indices.size())),
      mBytes(mesh.vertices.size() * sizeof(MeshVertex) + mesh.indices.size() * sizeof(std::uint16_t)) {
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &mIndexBuffer);
    // The element buffer binding is stored in the vertex array, so this has to happen while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint location = 3; location <= 8; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 advances these attributes once per instance rather than once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
}

void GlMesh::BindInstances(GLuint buffer, std::size_t byteOffset) const {
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei stride = sizeof(InstanceData);
    // The model matrix travels as three rows of four floats, one location each: row 2 goes to
    // location 5, 32 bytes past the start of modelRows.
    for (GLuint row = 0; row < 3; ++row) {
        glVertexAttribPointer(
            3 + row, 4, GL_FLOAT, GL_FALSE, stride,
            Offset(byteOffset + offsetof(InstanceData, modelRows) + row * 4 * sizeof(float)));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(byteOffset + offsetof(InstanceData, color)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(byteOffset + offsetof(InstanceData, emissive)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(byteOffset + offsetof(InstanceData, surface)));
}

void GlMesh::DrawInstanced(GLsizei instanceCount) const {
    glDrawElementsInstanced(GL_TRIANGLES, mIndexCount, GL_UNSIGNED_SHORT, nullptr, instanceCount);
}
