// The job pool of the document model: independent jobs (alignment searches,
// de-ghosting, exposure optimisation, geometry, previews, pixel files, HDR
// bands), one QThread per job, started in waves of at most 32 (1 without
// multithreading); Process blocks its caller until every job has finished.
//
// Usage on the GUI thread: build a scheduler on the stack, Enqueue a type and
// fill the returned job's fields, Process, read the results, destroy the
// scheduler. Jobs get disjoint buffers or row bands; nothing is locked.
//
// The routines of the series-analysis, HDR and file subsystems are reached
// through a routine table those subsystems fill (SetAlignmentRoutines). A job
// whose routine is not available ends with m_iResult = ALIGNMENT_NOT_AVAILABLE
// instead of pretending success.
#pragma once
#include <QString>
#include <QThread>
#include <QVector>

struct FIBITMAP;
struct MP_HDR_DATA;
class CExposure;
class CAlignmentThread;

enum EAlignmentType {
    eALIGN_SHIFT = 1,
    eALIGN_DETAIL = 2,
    eALIGN_MICRODETAIL = 3,
    eCROP_EXPOSURE = 4,
    eREBUILD_PREVIEW = 5,
    eBLUR_WEIGHTMAP = 6,
    eFUSION_BAND = 7,
    eNORMALIZE_BAND = 8,
    eBLUR_MAP = 9,
    eDEGHOST = 10,
    eOPTIMIZE_EXPOSE = 11,
    eBRUSH_SMOOTH = 12,
    eBRUSH_PAINT = 13,
    eWEIGHTMAP_PREVIEW = 14,
    eSAVE_EXPOSURE_FILES = 15,
    eLOAD_EXPOSURE_FILES = 16,
    eREBUILD_PREVIEW_LOADED = 17,
    eROTATE_LEFT = 18,
    eROTATE_RIGHT = 19,
    eMIRROR = 20,
    eFLIP = 21,
    eLUMINANCE_MAP_BAND = 22,
    eALIGN_ROTATION = 23,
    eALIGN_ZOOM = 24,
    eDEPTHMAP_BAND = 25,
    eCROP_EXPOSURE_RESCALE = 26,
    eLOAD_IMAGE_FILE = 27,
    eROTATION_CHAIN = 28,
    eSHIFT_CHAIN = 29,
    eSAVE_DATA_BUFFER = 30,
    eLOAD_DATA_BUFFER = 31,
    eSAVE_JPEG = 32,
};

// Result of a job whose routine no subsystem has provided.
constexpr int ALIGNMENT_NOT_AVAILABLE = -9;
// Result code of an alignment search that found no improvement.
constexpr int ALIGNMENT_NO_IMPROVEMENT = -5;

// Routines of other subsystems, each given the job whose fields carry its
// arguments (as the job table lists them). Null entries are not available.
struct SAlignmentRoutines {
    using Job = int (*)(CAlignmentThread& job);
    using Leveled = int (*)(CAlignmentThread& job, int level);
    Job shift = nullptr;              // 1 and the chains
    Job detail = nullptr;             // 2
    Job microDetail = nullptr;        // 3
    Job blurWeightmap = nullptr;      // 6
    Job fusionBand = nullptr;         // 7
    Job normalizeBand = nullptr;      // 8
    Job deghost = nullptr;            // 10
    Job optimizeExpose = nullptr;     // 11
    Job brushSmooth = nullptr;        // 12 (called at x, x - w and x + w in panorama mode by the routine)
    Job brushPaint = nullptr;         // 13
    Job saveExposureFiles = nullptr;  // 15
    Job loadExposureFiles = nullptr;  // 16
    Job luminanceMapBand = nullptr;   // 22
    Leveled rotation = nullptr;       // 23 and the chains
    Leveled zoom = nullptr;           // 24 and the chains
    Job depthMapBand = nullptr;       // 25
    Job saveDataBuffer = nullptr;     // 30: returns the file result to OR in
    Job loadDataBuffer = nullptr;     // 31
    Job saveJpeg = nullptr;           // 32
};
void SetAlignmentRoutines(const SAlignmentRoutines& routines);
SAlignmentRoutines AlignmentRoutines();

class CAlignmentThread : public QThread {
public:
    CAlignmentThread();
    ~CAlignmentThread() override;

    EAlignmentType m_eType = EAlignmentType(0);
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    void* m_pSource = nullptr;
    void* m_pTarget = nullptr;
    void* m_pAux1 = nullptr;
    void* m_pAux2 = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iArg1 = 0;
    int m_iArg2 = 0;
    float m_fArg1 = 0.0f;
    float m_fArg2 = 0.0f;
    int m_iArg3 = 0;
    float m_fArg3 = 0.0f;
    float m_fOut1 = 0.0f;
    float m_fOut2 = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    float m_fArg4 = 0.5f;
    void* m_pReferenceMap = nullptr;
    int m_iIndex = -1;
    void* m_pTemp = nullptr;
    MP_HDR_DATA* m_pHDRData = nullptr;
    int m_iRowStart = 0;
    int m_iRowEnd = 0;
    short* m_psMap = nullptr;
    short* m_psMap2 = nullptr;
    float m_fThreshold = 0.5f;
    float m_fArg5 = 0.5f;
    float m_fArg6 = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    QString m_strPath;
    QString m_strPath2;
    float m_fBrushOpacity = 0.0f;
    int m_iMode = 0;
    void* m_pWork = nullptr;
    int m_iArg4 = 0;
    int m_iLevel = 0;
    float m_fLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_strFile;
    int m_iBytesPerPixel = 0;

    // Sets the crop sides to the whole w x h image.
    void ResetCrop();

protected:
    void run() override;
};

class CAlignmentScheduler {
public:
    // The thread count argument is not used: waves are 32 jobs, or 1 without multithreading.
    explicit CAlignmentScheduler(int threads = 0);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    CAlignmentThread* Enqueue(EAlignmentType type);
    void Process();
    bool AllFinished() const;
    void DestroyThreads();

    int m_iMaxThreads;
    QVector<CAlignmentThread*> m_vecThreads;
    // Sizes of the waves the last Process started (for tests and tuning).
    QVector<int> m_vecWaves;
};
