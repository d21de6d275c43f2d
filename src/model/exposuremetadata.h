// The value rules of photo metadata, free of FreeImage so they can be checked
// directly: the exposure-time text, the EXIF date as seconds since 1980 and the
// GPS position in decimal degrees. CExposure's metadata operations use them.
#pragma once
#include <QString>
#include <cstdint>

namespace Model {

// Reads an exposure-time text such as "1/250 sec" or "2 sec": returns the time
// in seconds and writes the text to show (a fraction snapped to a standard
// shutter value) into `shown`.
float ParseExposureTime(const QString& value, QString* shown);
// Snaps a reciprocal shutter value to the standard series (10..10000).
int SnapShutterReciprocal(int x);
// "YYYY:MM:DD HH:MM:SS" -> seconds since 1980-01-01 00:00:00 (local time, no
// zone); -1 for a year outside 1980..2054 or a month or day outside its range.
int64_t ExifDateToSeconds(const QString& text);
// "48:8:22.54" -> "48.13959503"; empty for an empty text.
QString GpsToDecimal(const QString& text);

} // namespace Model
