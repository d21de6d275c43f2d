// The preset library's categories: the key a preset file stores as "Category"
// and the label of the library's button for it. A tile's title begins with the
// very caption its button shows, so whoever builds a title from a caption (the
// automatic denoise) finds the tile in every language and without a translation.
#pragma once

#include <QString>

namespace PresetCategories {

struct SCategory {
    const char* label;  // source text, translated in the context "HDRPresetsDockWidget"
    const char* key;    // "" for the button that shows every preset
};

constexpr int COUNT = 9;
constexpr int FAVOURITES = 8;

// The categories in the order of the library's buttons; index 0 <= i < COUNT.
const SCategory& At(int i);
// The label of category i as the user sees it; empty for an index out of range.
QString Caption(int i);
// The caption of the category with this key; a key of no category (a user's own)
// is translated in the context "PPPresetCategory" and is itself without an entry.
QString CaptionOfKey(const QString& key);

} // namespace PresetCategories
