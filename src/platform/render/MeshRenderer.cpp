/*
 * Reads a piece's shape, material and axis from scene data and keeps a batch key, its hash and a
 * mesh scale derived from them. Refresh recomputes all three together, so whatever changes the
 * shape or the key's part of the material has to end in it. ModelMatrix joins the object's
 * transform, the axis turn and the scale.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Transform.h"

namespace {

float NonNegative(const ComponentData& data, const char* key, float fallback) {
    const float value = data.GetFloat(key, fallback);
    if (std::isfinite(value) && value >= 0.0f) return value;
    data.ReportError(key, "must be 0 or more");
    return fallback;
}

}  // namespace

void MeshRenderer::Read(const ComponentData& data) {
    mShape = MeshShape::FromData(data);
    Material m;
    m.color = data.GetColor("color", m.color);
    m.texture = data.GetString("texture", m.texture);
    // A 0.3 is raised to 1 without a report; a -2 is reported first and gives the default.
    m.shininess = std::max(NonNegative(data, "shininess", m.shininess), 1.0f);
    m.metallic = std::min(NonNegative(data, "metallic", m.metallic), 1.0f);
    m.emissive = data.GetColor("emissive", m.emissive);
    m.tiling = data.GetVector2("tiling", m.tiling);
    // The default depends on the kind, so the shape has to be read before this.
    m.castShadows = data.GetBool("castShadows", mShape.kind != MeshKind::Plane);
    m.receiveShadows = data.GetBool("receiveShadows", m.receiveShadows);
    mMaterial = m;
    const std::string axis = data.GetString("axis", "y");
    mAlongZ = axis == "z";
    if (axis != "y" && axis != "z") data.ReportError("axis", "must be \"y\" or \"z\"");
    Refresh();
}

void MeshRenderer::SetShape(const MeshShape& shape) {
    mShape = shape;
    Refresh();
}

void MeshRenderer::SetMaterial(const Material& material) {
    mMaterial = material;
    Refresh();
}

void MeshRenderer::SetColor(Color color) {
    // Colour changes usually leave the key alone; only crossing alpha 0.999, as in a fade from 1
    // to 0.5, rebuilds it.
    const bool wasTransparent = mBatchKey.transparent;
    mMaterial.color = color;
    if ((color.a < 0.999f) != wasTransparent) Refresh();
}

Matrix4x4 MeshRenderer::ModelMatrix() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    if (mAlongZ) {
        // A quarter turn about x: the mesh's y goes to the object's z, its z to the object's -y.
        for (int row = 0; row < 3; ++row) {
            const float y = m.At(row, 1);
            m.At(row, 1) = m.At(row, 2);
            m.At(row, 2) = -y;
        }
    }
    // Scaling the columns after the turn keeps the scale on the mesh's own axes: a cylinder's
    // height still stretches its y when that lies along z.
    for (int row = 0; row < 3; ++row) {
        m.At(row, 0) *= mMeshScale.x;
        m.At(row, 1) *= mMeshScale.y;
        m.At(row, 2) *= mMeshScale.z;
    }
    return m;
}

void MeshRenderer::Refresh() {
    mBatchKey = BatchKey::From(mShape.Key(), mMaterial);
    mBatchKeyHash = mBatchKey.Hash();
    mMeshScale = mShape.Scale();
}
