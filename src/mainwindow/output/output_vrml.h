// The VRML height-field export: the result as a textured, closed relief whose
// heights come from the series' depth map ("vrml.wrl" with "texture.jpg").
#pragma once

#include <QString>
#include <cstdio>

namespace Output {

class IOutputHost;

struct SVrmlShape {
    float size = 10.f;      // the relief's longer side in scene units
    float height = 1.f;     // the scene height of a full-scale depth value
    int bottomMode = 0;     // 0 shifted top, 1 shifted inner part, 2 flat base
    bool edgeFallOff = false;
    float thickness = 1.f;  // distance of the bottom below the top
};

// The grid of a w x h result at resolution r: about (r * 1000)^2 points a layer, each side at least 5.
void VrmlGridSize(int width, int height, float resolution, int* gridWidth, int* gridHeight);
// Writes the scene for a gw x gh grid of RGB48 pixels (the second sample is the height).
// False for a bottom mode outside 0..2 (nothing written) or a write error.
bool WriteVrmlScene(std::FILE* file, const unsigned short* grid, int gridWidth, int gridHeight, const SVrmlShape& shape,
                    const QString& title);
// The whole operation: folder dialog, texture, scene, and the scene opened on the desktop.
// Returns the scene's path, empty when nothing was written.
QString ExportVrml(IOutputHost& host, float resolution, const SVrmlShape& shape);

} // namespace Output
