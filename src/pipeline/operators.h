// Operator records shared by the catalogue reader, the chain editor, the preset
// files and the preset run.
//
// An SOperator is one operator of the catalogue or one entry of a preset's chain;
// an SParameter is the value of one of its parameters: a kind and 256 floats,
// laid out exactly like one row of MP_Params::p so a run can copy it row by row.
// The parameter list lives on the heap: a record with room for 256 parameters of
// 1 KiB each inside it would make every copy and every local record 256 KiB.
#pragma once
#include <QString>
#include <QVector>
#include <cstdint>
#include <cstring>

// The kinds of parameter values and the floats of pfValues that count for each.
enum EParameterType : int32_t {
    eSLIDER = 0, // [0] slider position 0..1
    ePOS = 1,    // [0] x, [1] y
    eSPLINE = 2, // [0..11] six curve points (x, y)
    eCOLOR = 3,  // [0..1] picker position, [2..4] red, green, blue
    eLINE = 4,   // [0..3] two points
    eCOMBO = 5,  // [0] layer blend mode, [1] opacity in percent
    eGEO = 6,    // [0..255] 32 geometry slots of 8 values, [8k] the slot's shape type
};

constexpr int PP_PARAMETER_VALUES = 256;  // floats per parameter value
constexpr int PP_MAX_PARAMETERS = 256;    // parameters of one chain entry at most

struct SParameter {
    int32_t eType = eSLIDER;
    float pfValues[PP_PARAMETER_VALUES] = {};
};

// Operator types of the catalogue.
enum EOperatorType : int32_t {
    eTONEMAPPING = 0,
    eENHANCE = 1,
    eGEOMETRY = 2,
    eEXPOSURE = 3,
    eCOLOR_OP = 4,
    eSMOOTH = 5,
    eARTWORK = 6,
};

struct SOperator {
    QString sKernel;          // kernel name, run by name through the dispatcher
    uint32_t uiID = 0;        // SOperator::IdOf(sKernel); never stored in a file
    QString sName;            // display name from the catalogue
    int32_t eType = 0;        // EOperatorType
    bool bActive = true;      // takes part in processing
    int32_t iprecalcSmooth = 0; // > 0: a smoothing pass runs before the operator
    bool bReadBWPoint = false;  // the kernel reads the image's luminance range
    bool bCalcBW = false;       // a black/white-point pass follows the operator
    bool bCalcGradation = false;
    bool bPano = false;         // catalogue entries only
    QVector<SParameter> aParameters;

    // The operator id of a kernel name: a 32-bit FNV-1a hash of its UTF-16 text.
    // Qt 6's qHash is 64-bit and seeded, so both readers (catalogue and preset
    // files) use this one instead.
    static uint32_t IdOf(const QString& kernel)
    {
        uint32_t h = 2166136261u;
        for (QChar c : kernel) {
            const uint16_t u = c.unicode();
            h = (h ^ (u & 0xFFu)) * 16777619u;
            h = (h ^ (u >> 8)) * 16777619u;
        }
        return h;
    }
};
