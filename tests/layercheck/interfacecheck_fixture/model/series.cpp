class HDRMainWindow;
extern HDRMainWindow* g_pHDRMainWindow;

// The series tells its window through its hooks; names that merely contain an
// interface word (HDRMainWindowTitle, m_pTimelineHint) are not reaches.
int HDRMainWindowTitle() { return 0; }
int m_pTimelineHint = 0;
