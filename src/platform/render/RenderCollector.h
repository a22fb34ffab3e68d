#pragma once

class Camera;
class Light;
class ObjectWorld;
class InstanceBatcher;
class Transform;

// Walks the world once per frame: every active MeshRenderer goes into the batcher, and the camera
// and light to draw with are picked on the way (the camera tagged "MainCamera" first, else the first
// active one; the first active light).
class RenderCollector {
public:
    struct Result {
        Camera* camera = nullptr;
        Light* light = nullptr;
    };

    static Result Collect(const ObjectWorld& world, InstanceBatcher& out);

private:
    static void Visit(const Transform& t, InstanceBatcher& out, Result& result, Camera*& firstCamera);
};
