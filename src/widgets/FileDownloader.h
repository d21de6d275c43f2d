// Fetches one URL with an HTTP GET and keeps the reply's bytes, together with
// the network error and HTTP status, so a failed download is not mistaken for
// an empty success. Emits downloaded() exactly once per request. A reply over
// kMaxBytes or one that stalls for kTransferTimeoutMs ends as a failure.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

class FileDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1 << 20;
    static constexpr int kTransferTimeoutMs = 30000;

    explicit FileDownloader(QUrl url, QObject* parent = nullptr);

    QByteArray downloadedData() const { return m_data; }
    QNetworkReply::NetworkError error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The HTTP status code, 0 when no HTTP answer arrived.
    int httpStatus() const { return m_httpStatus; }
    // True after a reply without network error and with a 2xx status.
    bool succeeded() const;
    bool isFinished() const { return m_finished; }

signals:
    void downloaded();

public slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_manager;
    QByteArray m_data;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
    int m_httpStatus = 0;
    bool m_finished = false;
};
