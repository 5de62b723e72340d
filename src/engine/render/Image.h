#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Shape;

/// A sprite in its object's rectangle, or plain colour when it has none.
class Image : public Graphic {
public:
    /// `Fit` and `Cover` keep the sprite's proportions. `Automatic` slices a sprite that has a border, and
    /// stretches any other.
    enum class Mode { Automatic, Stretch, Fit, Cover, Sliced };
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);
    /// Shows a whole texture, or plain colour again when it is empty.
    void SetTexture(Asset<Texture> texture);
    void SetMode(Mode value) { Change(mode, value); }
    /// How much of it shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float amount);
    void SetCornerRadius(float radius) { Change(cornerRadius, radius); }
    /// Gives the object the sprite's size.
    void SetNativeSize();

    void Draw(DrawList& list) override;

private:
    bool IsSliced() const;
    void KeepProportions(Rect& rect, Rect& uv) const;
    /// Leaves out the part of the sprite that would paint nothing, unless a material might read the picture
    /// beyond the pixel that it paints.
    void CutToContent(Rect& rect, Rect& uv) const;
    float Slice(Shape& shape, const Rect& rect) const;

    Asset<Sprite> sprite;
    Mode mode = Mode::Automatic;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fill = 1;
    float borderScale = 1;
    float cornerRadius = 0;
};

}  // namespace engine
