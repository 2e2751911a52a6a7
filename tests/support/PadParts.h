/*
 * Walks from a pad down fixed child positions to its layers, its flattened bitmap and the ids of
 * its strokes. The accessors go through child, pixelsOf and idsOn, so a change in the pad's tree
 * order must be matched here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/QuillPad.h"

/// Finds a pad's layers and strokes by their places in the display tree.
class PadParts {
public:
    using Container = platform::DisplayObjectContainer;

    explicit PadParts(const Container& pad) : _pad(pad) {}

    const Container& background() const { return child(_pad, 0); }
    // The pad's child 1 holds the flattened bitmap at 0 and the live strokes above it at 1.
    const Container& liveLayer() const { return child(child(_pad, 1), 1); }
    const Container& openLayer() const { return child(_pad, 2); }
    const platform::BitmapData& flattened() const { return pixelsOf(child(_pad, 1)); }

    /// The strokes' ids, bottom to top.
    std::vector<std::string> live() const { return idsOn(liveLayer()); }
    std::vector<std::string> open() const { return idsOn(openLayer()); }

private:
    // Casting to a reference makes a child of the wrong type throw std::bad_cast instead of
    // yielding null.
    static const Container& child(const Container& parent, int index) {
        return dynamic_cast<const Container&>(*parent.children().at(index));
    }

    static const platform::BitmapData& pixelsOf(const Container& holder) {
        return *dynamic_cast<const platform::Bitmap&>(*holder.children().at(0)).bitmapData();
    }

    static std::vector<std::string> idsOn(const Container& layer) {
        using com::jt::utils::quillpad::brush::strokes::BrushStroke;
        std::vector<std::string> ids;
        for (const auto& stroke : layer.children()) {
            ids.push_back(dynamic_cast<const BrushStroke&>(*stroke).id());
        }
        return ids;
    }

    // Held by reference, so the pad must outlive this object.
    const Container& _pad;
};
