// One HTTP GET with its bytes, error and status.
#include "widgets/FileDownloader.h"

#include <QNetworkRequest>

FileDownloader::FileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = m_manager.get(request);
    // A reply larger than any text the program fetches is cut off and ends as cancelled.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxBytes)
            reply->abort();
    });
}

bool FileDownloader::succeeded() const
{
    return m_finished && m_error == QNetworkReply::NoError && m_httpStatus >= 200 && m_httpStatus < 300;
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    m_data = pReply->readAll();
    m_error = pReply->error();
    m_errorString = pReply->errorString();
    m_httpStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_data.size() > kMaxBytes) {
        m_data.clear();
        m_error = QNetworkReply::OperationCanceledError;
    }
    m_finished = true;
    pReply->deleteLater();
    emit downloaded();
}
