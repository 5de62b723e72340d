#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace engine {

/// The base of everything that is drawn. A kind of graphic describes itself with `type.Extends<Graphic>()`.
class Graphic : public Visual {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// Empty for the default.
    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> value) { Change(material, value); }
    void ClearMaterial() { SetMaterial(nullptr); }
    /// Its place inside a `SortingGroup`: by layer, then by order.
    int SortingLayer() const { return layer; }
    void SetSortingLayer(int value) { Change(layer, value); }
    int Order() const { return order; }
    void SetOrder(int value) { Change(order, value); }
    /// Whether its rectangle stops the pointer.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Must leave the objects as they are.
    virtual void Draw(DrawList& list) = 0;
    Graphic* AsGraphic() final { return this; }

private:
    Color color;
    Asset<Material> material;
    int layer = 0, order = 0;
    bool raycastTarget = false;
};

}  // namespace engine
