// The dialog of the free interface style: a colour field drawn by the engine in
// which the user clicks or drags a marker, a swatch of the colour under it, and
// the choices "helles Design" (which palette the field offers) and "rundes
// Design" (round corners). "Übernehmen" stores the colour and the round flag for
// the main window to read; the dialog itself stores and applies nothing.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

// A picture label that reports presses and drags as a position relative to its
// size, kept inside 0.001..0.999.
class HDRStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Report(const QPointF& position);
};

class HDRStyleSelectWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kFIELD_WIDTH = 350;
    static constexpr int kFIELD_HEIGHT = 150;
    static constexpr int kSWATCH = 150;

    explicit HDRStyleSelectWindow(QWidget* parent);
    // The main window's colour (0x00RRGGBB) and round flag before each opening.
    void SetData(int colour, bool round);
    // Repaints the field with its marker at (x, y) and the swatch; the colour
    // under the marker becomes the current colour.
    void updateColorSelectLabel(float x, float y);

    int m_iStyleColor = 0;
    bool m_bStyleBorder = false;
    int m_iCurrentStyleColor = 0;
    bool m_bCurrentStyleBorder = false;
    float m_fColorPosX = 0.0f;
    float m_fColorPosY = 0.0f;
    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel* m_pColorLabel = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
