// The variant browsers of the post-processing dock's tool areas (the film types,
// an operator's blend mode): every entry of an area's combo box is computed once
// and shown as a tile of the variants browser; the chosen tile's entry is applied.
// Closed without a choice, or by a new project, the starting entry comes back, so
// a run never leaves the last rendered variant behind in the presets or the next
// document. The browser's picture of the current result can be written to a file.
#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace ComboVariants {

// Runs the browser over `combo`'s entries with a text. `select` makes an entry
// current with the combo's signals blocked and takes it over without computing;
// `recompute` computes the current preset.
void Run(QComboBox* combo, const std::function<void(int)>& select, const std::function<void()>& recompute);

// Writes the current result to `path` at quality 100; false when nothing was written.
bool SaveResultImage(const QString& path);

} // namespace ComboVariants
