// Style sheets of the progress window, with the theme's STYLE_ codes.
#pragma once

namespace ProgressSheets {
// Holds the style sheet templates that HDRProgressWindow applies to itself, its log, its bar and
// its buttons. The STYLE_ codes, with their +n and -n suffixes, are not valid Qt style syntax, so
// each text has to pass through Kit::ReplaceStyleSheetCodes before setStyleSheet. Adjacent
// literals join into one string, and the space at the end of a piece keeps its rule apart from the
// next.
inline constexpr const char* kWindowSheet =
    "QWidget { background-color: #STYLE_BACKGROUND; }";
// The scroll bar's 22px margin at top and bottom is the room for the two line buttons: 20px of
// height plus a 1px border on either side. They are placed with the margin as their origin, so a
// change to one size needs the other to follow. The handle's minimum height keeps it easy to grab
// when the log is long.
inline constexpr const char* kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";
// The chunk has a 2px margin and a corner radius 2 smaller than the frame's, so the filled part
// sits inside the rounded border.
inline constexpr const char* kProgressBarSheet =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";
// The order of the rules matters. Pressing happens with the mouse over the button, so hover and
// pressed both match with equal weight, and the later pressed rule wins. The combined hover and
// checked rule names two states and therefore outweighs the plain checked rule that follows it.
inline constexpr const char* kButtonSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";
} // namespace ProgressSheets
