#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tarn {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

// One draw call. It owns nothing: what it points to must last until the frame has been drawn.
struct Draw {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 matrix;  // from the mesh's space to the world, or to screen pixels in the overlay
    const PropertyBlock* properties = nullptr;
    Texture* mainTexture = nullptr;       // takes the place of "_MainTex"
    int firstIndex = 0, indexCount = -1;  // -1 for all the rest
    std::optional<Rect> clip;             // in the mesh's space, at z = 0; works with any shader

    // Transparent draws go by sorting order, then queue, then far to near. Ties keep the order in which they
    // were added, so the draws of one canvas share one position and one queue. The overlay goes by sorting
    // order alone.
    int sortingOrder = 0;
    std::optional<int> queue;             // by default the material's
    std::optional<Vector3> sortPosition;  // by default the matrix's origin

    bool visible = true, castsShadow = false, receivesShadows = false;
    int lightmapIndex = -1;
    Vector4 lightmapTiling{1, 1, 0, 0};
};

using DrawList = std::vector<Draw>;

// Whatever is drawn: renderers, canvases, the debug GUI. It is asked only when a picture is wanted, which
// without a window is rarely, and perhaps between frames. So it keeps its state current elsewhere, and
// neither call may change the scene.
class DrawSource {
public:
    // Adds what this camera sees of it. The source tests its own layer (Camera::SeesLayer).
    virtual void CollectDraws(const Camera& /*camera*/, DrawList& /*draws*/) {}
    // Adds what goes on top of every camera's picture, in screen pixels and without depth.
    virtual void CollectOverlay(DrawList& /*draws*/) {}

protected:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    ~DrawSource() { StopDrawing(); }

    // Usually from OnEnable and OnDisable. A second call does nothing.
    void StartDrawing();
    void StopDrawing();

private:
    friend class DrawSources;
    int drawSlot_ = -1;
};

}  // namespace tarn
