// The style sheet of the search fields (the post-processing dock's lists and the
// preset library), before the main window replaces its theme codes.
#pragma once

inline constexpr const char* kSearchStyle =
    "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
    "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
    "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+5); "
    "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }";
