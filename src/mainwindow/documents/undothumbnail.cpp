/*
 * Turns an undo point's thumbnail into bytes and reads it back from the undo folder together with
 * its date text. Both directions must agree on the length and on low byte first.
 */
#include "mainwindow/documents/undothumbnail.h"

#include "pipeline/userfile.h"

#include <QSettings>

namespace Documents {

QByteArray EncodeUndoThumbnail(const unsigned short* rgb48)
{
    QByteArray bytes(UNDO_THUMB_SAMPLES * 2, Qt::Uninitialized);
    for (int i = 0; i < UNDO_THUMB_SAMPLES; ++i) {
        // Shifts and masks keep the format independent of the machine's byte order: 0x1234 is
        // stored as 0x34, 0x12.
        bytes[2 * i] = char(rgb48[i] & 0xFF);
        bytes[2 * i + 1] = char(rgb48[i] >> 8);
    }
    return bytes;
}

STimelineEntry ReadTimelineEntry(const QString& undoFolder)
{
    STimelineEntry entry;
    bool ok = false;
    const QByteArray bytes = UserFile::ReadRegular(undoFolder + "/undo.dat", UNDO_THUMB_SAMPLES * 2, nullptr, &ok);
    // Any other length leaves the picture empty, yet the date below is still read.
    if (ok && bytes.size() == UNDO_THUMB_SAMPLES * 2) {
        entry.rgb48.resize(UNDO_THUMB_SAMPLES);
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
        for (int i = 0; i < UNDO_THUMB_SAMPLES; ++i)
            entry.rgb48[size_t(i)] = static_cast<unsigned short>(b[2 * i] | (b[2 * i + 1] << 8));
    }
    const QString stamp = undoFolder + "/datetime.ini";
    if (UserFile::IsReadable(stamp, UserFile::MAX_SETTINGS_BYTES, nullptr))
        entry.dateTime = QSettings(stamp, QSettings::IniFormat).value("datetime").toString();
    return entry;
}

} // namespace Documents
