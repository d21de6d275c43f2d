// SProgramSettings: the values of the options dialog the rest of the program acts
// on, as one plain record. The dialog fills it from its key table whenever it is
// asked (COptions::ProgramSettings), so a reader sees what the dialog's controls
// hold at that moment and never touches a control itself. The start values live
// in the dialog's key table only; a default-built record is all zeros.
#pragma once

#include <QString>

struct SProgramSettings {
    // The standard folders, in the order of the dialog's rows.
    enum EPath { ePATH_PROJECTFILES = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    static constexpr int kExternalCount = 4;

    // "Programm": folders (paths/...), gamma, OpenCL, tool tips, undo points.
    QString paths[ePATH_COUNT];
    double gamma = 0.0;
    bool gammaView = false;
    bool openCL = false;
    bool toolTips = false;
    bool undoSave = false;
    int undoAmountIndex = 0;
    double undoSafetyGB = 0.0;

    // "Export": format, original folder, the image editors and the name parts.
    int saveFormat = 0;
    bool useOriginalPath = false;
    QString externals[kExternalCount];
    int externalIndex = 0;
    QString exportPrefix;
    QString exportSuffix;

    // "Speicherformate".
    float jpegQuality = 0.0f; // the quality slider's fraction 0..1
    bool jpegOptimize = false;
    bool jpegProgressive = false;
    int tifCompression = 0;
    int pngCompression = 0;
    bool pngInterlace = false;

    // The automatics page (not stored in options.ini).
    int autoFirstImage = 0;
    bool safetyPrompts = false;
    bool autoUndoRAW = false;
    bool autoUndoHDRpaint = false;
    bool autoUndoStencil = false;
    bool autoUndoSelectivePaint = false;
    bool importPreparation = false;
    bool batchAutoLoad = false;
    bool batchRecursive = false;

    // A folder field's text; "" when it is empty or names no existing folder, so
    // callers fall back to a folder of their own.
    QString Path(int path) const;
    // The text of the chosen editor field.
    QString SelectedExternal() const;
    // The undo-point limit the box selects.
    int UndoLimit() const { return UndoLimitOfIndex(undoAmountIndex); }
    // The undo-point limit of an index of the limit box (5 and anything else: 134217727).
    static int UndoLimitOfIndex(int index);
};
