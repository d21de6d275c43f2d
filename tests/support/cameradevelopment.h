// Camera developments: the ways different cameras and raw developers turn the
// same scene into a picture, so the automatic denoise can be tuned on some and
// checked on others it never saw. A development is a record (colour filter
// layout, demosaicing, colour matrix, white balance, black level, sensor, in-camera
// noise reduction, sharpening, output form); Take() shoots a photo through it at
// an exposure and gives the noisy picture with its noise-free twin. Plain C++.
#pragma once
#include "support/validationset.h"

#include <array>
#include <vector>

namespace cameradevelopment {

// The colour of the filter's upper left 2 x 2 sites, row by row.
enum class Cfa { RGGB, BGGR, GRBG, GBRG };
enum class Demosaic {
    Bilinear,       // each missing colour the mean of its nearest sites
    HamiltonAdams,  // green along the smoother direction with a Laplacian correction, colours by differences
    MalvarHeCutler, // 5 x 5 gradient-corrected linear filters, as raw developers use
};
enum class Light { Daylight, Tungsten };
// Developments the denoise is tuned on, and those held out to check it.
enum class Use { Tune, Check };

struct Development {
    const char* name;
    Use use;
    Cfa cfa;
    Demosaic demosaic;
    std::array<double, 9> cameraToSrgb;  // rows sum to one: a white stays white
    std::array<double, 3> daylightGains; // white balance of the camera's channels under daylight
    Light light;                         // tungsten light starves blue: its gain grows, and its noise
    double blackLevel;                   // raw units of 14 bits below which the sensor reads nothing
    double fullWell100;                  // electrons at the raw's white at ISO 100
    double readNoise;                    // electrons, root mean square
    double lumaSmoothing, chromaSmoothing; // in-camera noise reduction, 0 (none) ... 1
    double sharpenAmount, sharpenRadius;   // unsharp mask on the luminance; amount 0: none
    int jpegQuality;                       // 0: a 16-bit file, else a JPEG of this quality
    unsigned seed;
};
// At least two developments of each use, differing in layout, demosaicing, matrix,
// light, black level, sensor, noise reduction, sharpening and form.
const std::vector<Development>& Developments();
const Development* DevelopmentNamed(const char* name);
// The white balance gains the development applies under its light.
std::array<double, 3> Gains(const Development& development);
// The colour (0 red, 1 green, 2 blue) of the site (x, y) of the layout.
int SiteColour(Cfa cfa, int x, int y);
const char* CfaName(Cfa cfa);
const char* DemosaicName(Demosaic demosaic);

struct Exposure {
    const char* label; // "normal", "pushed", "night"
    int iso;           // the camera's ISO setting: the full well is fullWell100 x 100 / iso
    int stopsUnder;    // light withheld, then given back by the developer's push
    double mean8;      // 0: the photo's own brightness; else darkened until the developed mean is this (of 255)
    unsigned seed;
};
// Normal at ISO 1600; two stops under at ISO 1600 and pushed; night at ISO 6400
// at a mean of 50 of 255.
const std::vector<Exposure>& Exposures();
const Exposure* ExposureNamed(const char* label);

// What a sensor is given for one shot, for callers that set the sensor themselves.
struct Capture {
    double fullWell;  // electrons at the raw's white
    double readNoise; // electrons
    int stopsUnder;
    double mean8;
    int jpegQuality;
    unsigned seed;
    // 0: the photo's white is the raw's white. Else a pixel the photo holds at its
    // white in every channel stands for light this many times brighter (a lamp, the
    // sun, a blown sky), and the sensor saturates there: its raw reads white.
    double beyondWhite = 0.0;
};
Capture CaptureOf(const Development& development, const Exposure& exposure);

struct Shot {
    validationset::Image clean;  // the same development and form without noise: the reference
    validationset::Image noisy;  // what the camera writes
    double lightScale = 1.0;     // what the scene's linear light was multiplied by (push not counted)
};
// The photo (sRGB-encoded 16-bit, taken as the scene) shot through the development
// at the exposure; the same arguments give the same pictures. Empty pictures for a
// photo narrower or lower than 2 pixels.
Shot Take(const validationset::Image& photo, const Development& development, const Exposure& exposure);
Shot Shoot(const validationset::Image& photo, const Development& development, const Capture& capture);

// The developed picture of a raw mosaic (fractions of the range above black,
// width x height, in the development's layout) with the push's gain:
// demosaiced, white balanced, matrixed, clipped, sRGB encoded, smoothed and
// sharpened as the development does; no JPEG.
validationset::Image Develop(const std::vector<double>& mosaic, int width, int height, const Development& development,
                             double push = 1.0);

// One case of the set: a development, a photo, an exposure, and the share of the
// frame blown out by a white patch (0: none).
struct Case {
    const Development* development;
    const validationset::PhotoInfo* photo;
    const Exposure* exposure;
    double blownShare;
};
enum class Selection { Tune, Check, All };
// The camera photos at every exposure, one with 6 % blown, and the 24-megapixel
// soft photos at one exposure each, for every development of the selection.
std::vector<Case> Cases(Selection selection);
std::vector<Case> CasesOf(const Development& development);
// The case's photo as it is shot: loaded, with its blown patch; empty when missing.
validationset::Image PhotoOf(const Case& c);
// "<development> <photo> <exposure>[ blown]".
std::string CaseName(const Case& c);

} // namespace cameradevelopment
