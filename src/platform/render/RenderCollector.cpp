/*
 * Walks the object tree depth first, parents before children, and fills the batcher between its
 * Begin and End. The same walk picks the camera and light, so the order of roots, children and
 * components decides which one wins when several qualify.
 */
#include "platform/render/RenderCollector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/InstanceBatcher.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The columns are the transformed axes, so their lengths are its scale: a scale of (1, 3, 2) gives
// 3.
float LargestAxis(const Matrix4x4& m) {
    float largest = 0.0f;
    for (int column = 0; column < 3; ++column) {
        const Vector3 axis{m.At(0, column), m.At(1, column), m.At(2, column)};
        largest = std::max(largest, axis.Magnitude());
    }
    return largest;
}

}  // namespace

RenderCollector::Result RenderCollector::Collect(const ObjectWorld& world, InstanceBatcher& out) {
    Result result;
    Camera* firstCamera = nullptr;
    out.Begin();
    for (const GameObject* root : world.roots())
        Visit(*root->transform(), out, result, firstCamera);
    out.End();
    // Applied only after the whole walk, because a tagged camera may come later than the first one
    // met.
    if (!result.camera) result.camera = firstCamera;
    return result;
}

void RenderCollector::Visit(const Transform& t, InstanceBatcher& out, Result& result, Camera*& firstCamera) {
    const GameObject& object = *t.gameObject();
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Behaviour* b = component.get();
        if (!b->isActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<MeshRenderer*>(b)) {
            const Matrix4x4 model = renderer->ModelMatrix();
            const Material& m = renderer->material();
            // Measured with the object's own matrix, not the model matrix: BoundingRadius already
            // includes the shape's size, which the mesh scale would apply a second time.
            const float radius = renderer->shape().BoundingRadius() * LargestAxis(t.localToWorldMatrix());
            out.Add(renderer->batchKey(), renderer->batchKeyHash(), model, m, radius);
        } else if (auto* camera = dynamic_cast<Camera*>(b)) {
            if (!firstCamera) firstCamera = camera;
            if (!result.camera && object.CompareTag("MainCamera")) result.camera = camera;
        } else if (auto* light = dynamic_cast<Light*>(b)) {
            if (!result.light) result.light = light;
        }
    }
    for (const Transform* child : t.children())
        Visit(*child, out, result, firstCamera);
}
