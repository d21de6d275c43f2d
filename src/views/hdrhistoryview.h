// The history view: the entries of the work history as an animated carousel.
// The centre entry stands large and bright, its neighbours smaller, darker and
// set back, each with a faint mirror image. The user switches between image and
// project entries, limits them by age, scrolls by dragging, keys, the position
// bar or an automatic tour, reads the data of the entry under the pointer and
// picks one with a double click (the chosen entry is the view's result).
#pragma once

#include "app/workhistory.h"
#include "views/viewerframe.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

class CShortcutHelper;
class QPainter;
class QPushButton;
class QShortcut;
namespace GUI {
class CComboBox;
}

class HDRHistoryView : public HDRViewerDialog {
    Q_OBJECT
public:
    static constexpr int kCacheSlots = 500;
    static constexpr int kAllDays = 134217727;

    explicit HDRHistoryView(QWidget* parent);

    void SetHistory(const CWorkHistory& history) { m_History = history; }
    // Whether clearing asks first (the options' safety prompts), and the question itself.
    void SetSafetyPrompts(std::function<bool()> on) { m_SafetyPrompts = std::move(on); }
    void SetClearQuestion(std::function<bool()> ask) { m_ClearQuestion = std::move(ask); }

    QPushButton* ImageButton() const { return m_pImageButton; }
    QPushButton* ProjectButton() const { return m_pProjectButton; }
    GUI::CComboBox* DaysBackBox() const { return m_pDaysBackBox; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    QPushButton* ClearButton() const { return m_pClearButton; }
    const QStringList& FilteredImages() const { return m_FilteredImages; }
    const QStringList& FilteredProjects() const { return m_FilteredProjects; }
    const QString& ChosenEntry() const { return m_strChosen; }
    const QString& HoveredEntry() const { return m_strHovered; }
    const QString& ShownCaption() const { return m_strCaption; }
    const QString& CacheKey(int slot) const { return m_CacheKeys[size_t(slot)]; }

    // Position, target and end of the active list.
    float& Position() { return IsImages() ? m_fImagePosition : m_fProjectPosition; }
    float& Target() { return IsImages() ? m_fImageTarget : m_fProjectTarget; }
    float End() const { return IsImages() ? m_fImageEnd : m_fProjectEnd; }
    bool IsImages() const;

    int GetImageCacheIndex(const QString& path) const;
    int AddImageToCache(const QString& path);
    void ClearImageCache();
    void ResetPosition(bool project);
    void CreateShortcuts(CShortcutHelper* helper);
    // The days of a box index: 0, 7, 30, 90, 365, else all.
    static int DaysBack(int index);
    // The title shortened in the middle when longer than W / 14 characters.
    static QString ShortenTitle(const QString& title, int viewWidth);

    float m_fAutomaticPhase = 0.01f;
    float m_fCaptionOpacity = 0.0f;

public slots:
    void resetData();
    void daysBackIndexChanged();
    void filterEntryLists(int days);
    void imageButtonClicked();
    void projectButtonClicked();
    void toNext();
    void toPrev();
    void nextPage();
    void previousPage();
    void toStart();
    void toEnd();
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void wheelZoom(qint32) {}
    void doubleClick();
    void clearClicked();

protected:
    void showEvent(QShowEvent* e) override;
    bool DrawFrame(QImage& frame) override;

private:
    void ClampTargets();
    void Animate();
    void DrawCarousel(QPainter& painter, float P, const QStringList& list);
    void DrawEntryText(QPainter& painter, const QString& entry, int index, int count);
    void DrawPositionBar(QPainter& painter, float P, int count);

    CWorkHistory m_History;
    std::function<bool()> m_SafetyPrompts;
    std::function<bool()> m_ClearQuestion;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBackBox = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QStringList m_FilteredImages, m_FilteredProjects, m_AllImages, m_AllProjects;
    std::array<QImage, kCacheSlots> m_Cache;
    std::array<QString, kCacheSlots> m_CacheKeys;
    int m_iNextCacheSlot = 0;
    QString m_strHovered, m_strChosen, m_strCaption;
    float m_fImagePosition = -1.0f, m_fProjectPosition = -1.0f;
    float m_fImageEnd = -1.0f, m_fProjectEnd = -1.0f;
    float m_fImageTarget = 0.0f, m_fProjectTarget = 0.0f;
    int m_iZoneLeft, m_iZoneTop, m_iZoneRight = 0, m_iZoneBottom = 0;
    double m_dLastFrame = 0.0;
};
