// The options dialog's reactions to changes, before anything is stored: the
// exclusive button groups, the cleaned export name parts and their example,
// the previews of the calculation page, the three engine settings handed on at
// once, the folder and program pickers, and the apply button.
#include "options/hdroptionswindow.h"

#include "engine/MP_calc.h"
#include "engine/MP_colorpicker.h"
#include "engine/views/MP_drawing.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

// Swaps characters one for one, so the length stays and "a/b.c" becomes "a_b_c". The underscore is
// itself in the list, so cleaning a cleaned text changes nothing; UpdateExportExample needs that
// to come to rest.
QString HDROptionsWindow::CleanExportName(const QString& text)
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString out = text;
    for (QChar& c : out) {
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    }
    return out;
}

void HDROptionsWindow::Warn(const QString& title, const QString& text)
{
    // exec() holds the calling slot until the box is closed. The user gets no choice here: the
    // change that led to the warning stays in place.
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.exec();
}

// The other slots end here by a direct call, and sender() then still names the control that
// started them. The two warnings therefore appear just for their own controls, and a call made
// outside any signal gives none.
void HDROptionsWindow::anythingChanged()
{
    QObject* s = sender();
    if (s != nullptr && s == m_pLanguageComboBox)
        Warn(QString(), tr("Messagebox Erfordert einen Neustart des Programms."));
    if (s != nullptr && s == m_pSafetyPromptsCheckBox && !m_pSafetyPromptsCheckBox->isChecked())
        Warn(QString(), tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    UpdateExportExample();
    m_bGammaViewSnapshot.store(m_pGammaViewCheckBox->isChecked());
    PublishCalculationValues();
    // This also runs inside applyClicked, by way of UndoSaveChanged, which is why applyClicked
    // disables the button after that call and not before it.
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::UpdateExportExample()
{
    const bool shown = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
                       static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
                       static_cast<QWidget*>(m_pExportExampleLabel)})
        w->setVisible(shown);
    // Setting a cleaned text runs this slot again through textChanged; then nothing changes.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_pExportPrefixLineEdit),
                            static_cast<QLineEdit*>(m_pExportSuffixLineEdit)}) {
        const QString clean = CleanExportName(edit->text());
        // setText moves the cursor to the end and drops the undo history of the field, so a text
        // that is already clean is left alone while the user types.
        if (clean != edit->text())
            edit->setText(clean);
    }
    // Read after the cleaning, so the example shows what the fields now hold. Cleaned text has no
    // "<" or "&" and cannot disturb the bold tags around it. Prefix "A", suffix "B" and format 1
    // give "A_", the translated file name, then "_B.jpg".
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    static const char* const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pSaveFormatComboBox->currentIndex();
    QString example = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        example += prefix + QLatin1Char('_');
    example += tr("Dateiname");
    if (!suffix.isEmpty())
        example += QLatin1Char('_') + suffix;
    // An empty selection has index -1; it and any entry past the third show the name without an
    // extension.
    if (format >= 0 && format < 3)
        example += QLatin1String(extensions[format]);
    example += QStringLiteral("</b>");
    m_pExportExampleLabel->setText(example);
}

// Keeps the three weights at a sum of 1: the moved slider holds its value and the other two divide
// the rest in their old ratio. With red moved to 0.5 while green is 0.6 and blue 0.2, green
// becomes 0.5 * 0.75 = 0.375 and blue 0.125.
void HDROptionsWindow::luminanceSliderUpdated()
{
    // The weights no longer match a preset. Should this change reach luminancePresetSelected, it
    // returns at row 0 and leaves the sliders alone.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider* s = qobject_cast<HDRSlider*>(sender());
    HDRSlider* all[] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    // A sender that is none of the three, or no slider (the cast then gives null), counts as red.
    // This also guarantees that exactly two sliders remain for the array below.
    if (std::find(std::begin(all), std::end(all), s) == std::end(all))
        s = m_pLuminanceRSlider;
    HDRSlider* others[2];
    int n = 0;
    for (HDRSlider* o : all) {
        if (o != s)
            others[n++] = o;
    }
    const float a = s->GetValueF();
    // Both old values are summed before either is changed, since the shares below refer to the old
    // sum.
    const float t = others[0]->GetValueF() + others[1]->GetValueF();
    for (HDRSlider* o : others) {
        // Near zero there is no usable ratio, and dividing could fail, so the two get equal
        // halves: red at 0.4 with the others at 0 gives 0.3 each.
        const float share = t > 0.01f ? o->GetValueF() / t : 0.5f;
        // Without the block, setting this slider could start the whole redistribution again from
        // here.
        const QSignalBlocker block(o);
        o->SetValueF((1.0f - a) * share);
    }
    {
        const QSignalBlocker block(s);
        // Computed from the values read back, so a difference between what was set and what the
        // two sliders hold goes to the moved one and the sum stays 1.
        s->SetValueF(1.0f - others[0]->GetValueF() - others[1]->GetValueF());
    }
    luminanceUpdated();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int row = m_pLuminancePresetsComboBox->currentIndex();
    if (row <= 0)
        return;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(row).toInt(), &r, &g, &b);
    // The blocks last to the end of the method. A signal from the first slider set would otherwise
    // let luminanceSliderUpdated rescale the other two and put the preset back to row 0.
    const QSignalBlocker br(m_pLuminanceRSlider), bg(m_pLuminanceGSlider), bb(m_pLuminanceBSlider);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    luminanceUpdated();
}

void HDROptionsWindow::PaintPreview(QLabel* label, int w, int h,
                                    const std::function<void(uint32_t*, int, int)>& paint)
{
    // A row of this format takes exactly w * 4 bytes, without padding, so painters can use the
    // width as their row stride. Filling with 0 makes pixels a painter skips transparent.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0);
    paint(reinterpret_cast<uint32_t*>(image.bits()), w, h);
    label->setPixmap(Services::MakePixmap(image));
}

void HDROptionsWindow::luminanceUpdated()
{
    StoreLuminanceSnapshot();
    const float r = m_pLuminanceRSlider->GetValueF();
    const float g = m_pLuminanceGSlider->GetValueF();
    const float b = m_pLuminanceBSlider->GetValueF();
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    // The buffer doubles as the mark that the colour circle is painted: it does not depend on the
    // weights, so it is drawn once, at the label's size on the first call. The grey version below
    // is redrawn every time.
    if (m_pucColorCircleBuffer == nullptr) {
        m_pucColorCircleBuffer = new unsigned char[size_t(w) * size_t(h) * 4];
        MP_UI_argb_paintColorCircle(reinterpret_cast<uint32_t*>(m_pucColorCircleBuffer), w, h, w);
        const QImage circle(m_pucColorCircleBuffer, w, h, w * 4, QImage::Format_ARGB32);
        // The image merely wraps the member buffer; copy() gives the pixmap's source its own
        // pixels.
        m_pLuminanceColorLabel->setPixmap(Services::MakePixmap(circle.copy()));
    }
    PaintPreview(m_pLuminanceGrayLabel, w, h, [r, g, b](uint32_t* dst, int pw, int ph) {
        MP_UI_argb_paintColorCircleGreyscale(dst, pw, ph, pw, r, g, b);
    });
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    // A slider value from 0 to 1 scales the preview from 0.4 to 0.95 of the label, while the
    // second slider runs the exponent from 7 down to 0.
    const float s = 0.4f + 0.55f * m_pQualitySlider->GetValueF();
    const float e = 7.0f * (1.0f - m_pSuperquadricSlider->GetValueF());
    const int W = m_pQualityLabel->width(), H = m_pQualityLabel->height();
    // The lower bound must not exceed the upper one, or clamp is undefined. For a label 3 pixels
    // wide, both bounds are 3 instead of 5 and 3.
    const int w = std::clamp(int(float(W) * s), std::min(5, W), W);
    const int h = std::clamp(int(float(H) * s), std::min(5, H), H);
    PaintPreview(m_pQualityLabel, w, h, [e](uint32_t* dst, int pw, int ph) {
        MP_UI_argb_paintSuperquadricKernel(dst, pw, ph, pw, e);
    });
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    // Slider values 0, 0.5 and 1 give exponents 4, 2.125 and 0.25.
    const float e = 0.25f + 3.75f * (1.0f - m_pOptimizeSlider->GetValueF());
    PaintPreview(m_pOptimizeLabel, m_pOptimizeLabel->width(), m_pOptimizeLabel->height(),
                 [e](uint32_t* dst, int pw, int ph) {
                     MP_UI_argb_paintOptimizeLatitudeExponent(dst, pw, ph, pw, e);
                 });
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    QObject* s = sender();
    // Setting every button from the comparison keeps one choice, and clicking the chosen button
    // again leaves it pressed.
    for (QPushButton* b : m_pSampleRateButton)
        b->setChecked(b == s);
    if (s == m_pSampleRateButton[4])
        Warn(QString(), tr("Achtung: Abtastdichte Stufe 5"));
    else if (s == m_pSampleRateButton[5])
        Warn(QString(), tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    if (sender() == m_pPreview1to1Button)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreview1to1Button->setChecked(false);
    // Both buttons may be off, and just then the size field counts. ResetPage clears the buttons
    // through the key table and enables the field itself.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreview1to1Button->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // Handed on at once, without waiting for the apply button. The fraction is cut off: 0.99 gives
    // 19, and 20 needs the full 1.0.
    MP_UI_SetTM3dIterations(int(20.0f * m_pTM3dRSlider->GetValueF()));
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // Cut off as well: 0.5 gives level 2, not 3.
    MP_UI_SetCompressionLevel(int(5.0f * m_pCompressionSlider->GetValueF()));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::selectPathClicked()
{
    int i = 0;
    for (int k = 0; k < ePATH_COUNT; ++k) {
        if (sender() == m_pPathButton[k])
            i = k;
    }
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[i]->text(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty text, and the field keeps its folder.
    if (!folder.isEmpty())
        m_pPathLineEdit[i]->setText(folder);
}

void HDROptionsWindow::selectExternalClicked()
{
    int i = -1;
    for (int k = 0; k < eEXTERNAL_COUNT; ++k) {
        if (sender() == m_pExternalButton[k])
            i = k;
    }
    // Called from elsewhere than a pick button, this chooses for the first checked editor; a
    // button found above skips the loop.
    for (int k = 0; i < 0 && k < eEXTERNAL_COUNT; ++k) {
        if (m_pExternalCheckBox[k]->isChecked())
            i = k;
    }
    if (i < 0)
        return;
    const QString program = QFileDialog::getOpenFileName(this, tr("Programm auswählen"), m_pExternalLineEdit[i]->text());
    if (program.isEmpty())
        return;
    // An editor is a program the system can start: an executable file.
    const QFileInfo info(program);
    // The full path is stored, replacing a bare command name. Any other file leaves the field as
    // it was.
    if (info.isFile() && info.isExecutable())
        m_pExternalLineEdit[i]->setText(info.absoluteFilePath());
    else
        Warn(tr("Warnung"), tr("BundleIndentifier nicht gefuneden"));
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    int i = 0;
    for (int k = 0; k < eEXTERNAL_COUNT; ++k) {
        if (sender() == m_pExternalCheckBox[k])
            i = k;
    }
    m_iExternalIndex = i;
    for (int k = 0; k < eEXTERNAL_COUNT; ++k) {
        if (k != i)
            m_pExternalCheckBox[k]->setChecked(false);
    }
    // Clicking the checked box clears it and would leave no editor chosen, so the first one takes
    // over, even when it was the box clicked.
    if (!m_pExternalCheckBox[i]->isChecked()) {
        m_pExternalCheckBox[0]->setChecked(true);
        m_iExternalIndex = 0;
    }
    anythingChanged();
}
