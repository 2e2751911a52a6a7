#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows a pixel buffer with its top-left corner at the origin, without smoothing.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return _bitmapData; }

    void render(Surface& surface, const Matrix& matrix) const override;

private:
    friend class BitmapData;

    Rectangle measure() const override;
    void damageContent() override;
    void flushDamage() override;
    void renderResampled(Surface& surface, const Matrix& matrix) const;

    std::shared_ptr<BitmapData> _bitmapData;
};

}  // namespace platform
