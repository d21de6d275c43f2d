// One application-wide event capture. While it is active, a single receiver sees
// every mouse click, key press and drop of the whole application first and
// swallows it, until it declares the capture finished. The position picker uses
// it to let the user pick a point anywhere on the preview.
#pragma once

#include <QObject>

class IGlobalStateReceiver {
public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    // True when the capture is finished (the event is then delivered), false to
    // keep capturing (the event is swallowed).
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject {
    Q_OBJECT
public:
    // Starts a capture for the receiver, replacing any earlier one without telling it.
    static void Activate(IGlobalStateReceiver* receiver);
    // Ends a running capture; the instance stays until the next Activate or DeleteInstance.
    static void Deactivate();
    static void DeleteInstance();

    static CGlobalState* s_pInstance;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsCapturing() const { return m_installed; }

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_receiver(receiver) {}
    static bool IsCapturedType(int type);

    IGlobalStateReceiver* m_receiver;
    bool m_installed = false;
    int m_filterDepth = 0; // > 0 while the receiver's filter runs
};
