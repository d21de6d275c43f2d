// A progress service for tests that records what the code under test reports.
#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <mutex>

#include "pipeline/loadingservices.h"
#include "pipeline/services.h"

namespace fixtures {

// Records every message, progress category and title while it lives (it
// installs itself as the progress services and restores the previous ones).
// Loaders report from their own threads, several at once, so every access is locked.
class RecordingProgress : public Services::IProgress, public ImageLoading::IProgressWindow {
public:
    struct Message {
        unsigned category;
        QString text;
        unsigned type;
    };
    RecordingProgress() : previous(Services::Progress()), previousWindow(ImageLoading::ProgressWindow())
    {
        Services::SetProgress(this);
        ImageLoading::SetProgressWindow(this);
    }
    ~RecordingProgress() override
    {
        Services::SetProgress(previous);
        ImageLoading::SetProgressWindow(previousWindow);
    }
    void AddMessage(unsigned category, const QString& text, unsigned type) override
    {
        std::lock_guard<std::mutex> g(lock);
        messages.append({category, text, type});
    }
    void AddMessage(unsigned category, const QString& text, unsigned type, float value) override
    {
        std::lock_guard<std::mutex> g(lock);
        messages.append({category, text, type});
        progress.append({category, value});
    }
    void AddProgress(unsigned category, float value) override
    {
        std::lock_guard<std::mutex> g(lock);
        progress.append({category, value});
    }
    void OpenCategory(unsigned, bool) override {}
    void SetTitle(const QString& title) override
    {
        std::lock_guard<std::mutex> g(lock);
        titles << title;
    }

    // Messages of this category and type whose text contains `part`.
    int Count(unsigned category, unsigned type, const QString& part) const
    {
        std::lock_guard<std::mutex> g(lock);
        int n = 0;
        for (const Message& m : messages)
            n += m.category == category && m.type == type && m.text.contains(part);
        return n;
    }
    int CountType(unsigned type) const { return int(Texts(int(type)).size()); }
    // The texts of every message, or of those of one type, in order.
    QStringList Texts(int type = -1) const
    {
        std::lock_guard<std::mutex> g(lock);
        QStringList out;
        for (const Message& m : messages)
            if (type < 0 || m.type == unsigned(type))
                out << m.text;
        return out;
    }
    QStringList Errors() const { return Texts(2); }
    QVector<Message> Messages() const
    {
        std::lock_guard<std::mutex> g(lock);
        return messages;
    }
    QStringList Titles() const
    {
        std::lock_guard<std::mutex> g(lock);
        return titles;
    }
    QVector<float> Progress(unsigned category) const
    {
        std::lock_guard<std::mutex> g(lock);
        QVector<float> out;
        for (const auto& p : progress)
            if (p.first == category)
                out << p.second;
        return out;
    }
    // Forgets what was recorded so far, so a test can look at one step alone.
    void Clear()
    {
        std::lock_guard<std::mutex> g(lock);
        messages.clear();
        titles.clear();
        progress.clear();
    }

private:
    mutable std::mutex lock;
    QVector<Message> messages;
    QStringList titles;
    QVector<QPair<unsigned, float>> progress;
    Services::IProgress* previous;
    ImageLoading::IProgressWindow* previousWindow;
};

} // namespace fixtures
