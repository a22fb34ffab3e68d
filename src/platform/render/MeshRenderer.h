#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/BatchKey.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"

// Draws its object as one of the generated shapes with a material. Pieces with the same mesh, texture,
// shadow casting and blending are drawn together in one instanced draw, whatever their colour, glow
// or surface.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() { Refresh(); }

    // Scene settings: "mesh" (kind) and its sizes (see MeshShape), "color", "texture", "shininess",
    // "metallic", "emissive", "tiling" [u, v], "castShadows", "receiveShadows", "axis" ("y", the default,
    // or "z": the shape's own up axis, a coin's thickness, turned onto the object's z).
    void Read(const ComponentData& data) override;

    const MeshShape& shape() const { return mShape; }
    void SetShape(const MeshShape& shape);
    const Material& material() const { return mMaterial; }
    void SetMaterial(const Material& material);
    void SetColor(Color color);
    void SetEmissive(Color emissive) { mMaterial.emissive = emissive; }
    bool alongZ() const { return mAlongZ; }
    void SetAlongZ(bool alongZ) { mAlongZ = alongZ; }

    const BatchKey& batchKey() const { return mBatchKey; }
    std::size_t batchKeyHash() const { return mBatchKeyHash; }
    // The generated mesh is unit sized; this scale gives it the shape's size.
    Vector3 meshScale() const { return mMeshScale; }
    // Object to world with the mesh scale applied.
    Matrix4x4 ModelMatrix() const;

private:
    void Refresh();

    MeshShape mShape;
    Material mMaterial;
    BatchKey mBatchKey;
    std::size_t mBatchKeyHash = 0;
    Vector3 mMeshScale = Vector3::One();
    bool mAlongZ = false;
};
