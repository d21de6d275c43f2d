class CExposureSeries;
class CRawModule;

// The model's series is no interface object.
extern CExposureSeries* g_pExposureSeries;

// The planted reach of a newer room: the develop step asks the RAW adjust dialog.
bool Busy(const CRawModule* dialog);
bool Developing() { return Busy(g_pRawModule); }
