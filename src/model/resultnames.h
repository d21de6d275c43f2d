// Names the document proposes from its photos: the merged base name of anything
// saved from it (result image, export, mask, project under a new name) and the
// default name of a RAW camera profile. Both are pure functions of the photos.
#pragma once
#include <QString>
#include <QVector>

class CExposure;

namespace Model {

// The application that handed the images over ("Lightroom" sorts names in
// descending order); empty when the images were opened directly. The main
// window sets it when it takes a hand-over file.
void SetImportApplication(const QString& name);
QString ImportApplication();

// The merged base name (no folder, no extension) of the non-synthetic photos:
// names sorted case-insensitively, the common prefix removed from every name but
// the first, joined by "_"; above maxLength only the first, second and last name.
// Empty when there is no non-synthetic photo (callers then use their own default).
QString MergedFilename(const QVector<CExposure*>& exposures, int maxLength, const QString& importApplication);

// "<Maker> <Model> - ISO <n>" of the master photo(s), "Unknown" without maker
// and model; fileNameSafe replaces every character outside A-Z a-z 0-9 -+()_ and
// space by "_" and trims the result.
QString ProfileName(const QVector<CExposure*>& exposures, bool fileNameSafe);

// The 30 maker names in table order.
const QStringList& ProfileMakers();

} // namespace Model
