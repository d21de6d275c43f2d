// FileDownloader against a local HTTP server on 127.0.0.1 only.
#include "widgets/FileDownloader.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {
// Answers every request on the loopback interface with one fixed response.
class LocalServer {
public:
    explicit LocalServer(QByteArray response) : m_response(std::move(response))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (m_request.contains("\r\n\r\n")) {
                        socket->write(m_response);
                        socket->disconnectFromHost();
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    }
    QUrl Url(const QString& path) const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    QByteArray Request() const { return m_request; }
    bool IsListening() const { return m_server.isListening(); }

private:
    QTcpServer m_server;
    QByteArray m_response;
    QByteArray m_request;
};

class Downloader : public ::testing::Test {
protected:
    // Loopback traffic must never go through a proxy of the machine.
    void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
};
} // namespace

TEST_F(Downloader, Success)
{
    LocalServer server("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 12\r\n"
                       "Connection: close\r\n\r\nVersion=1.21");
    ASSERT_TRUE(server.IsListening());
    FileDownloader d(server.Url("/version.ini"));
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d.downloadedData(), "Version=1.21");
    EXPECT_EQ(d.httpStatus(), 200);
    EXPECT_EQ(d.error(), QNetworkReply::NoError);
    EXPECT_TRUE(d.succeeded());
    EXPECT_TRUE(server.Request().startsWith("GET /version.ini HTTP/1.1"));
}

TEST_F(Downloader, NotFoundIsRecordedAsFailure)
{
    LocalServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    FileDownloader d(server.Url("/missing.html"));
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d.httpStatus(), 404);
    EXPECT_EQ(d.error(), QNetworkReply::ContentNotFoundError);
    EXPECT_FALSE(d.succeeded());
}

TEST_F(Downloader, RefusedConnectionEmitsWithEmptyData)
{
    quint16 port = 0;
    {
        QTcpServer probe; // take a free loopback port, then close it again
        ASSERT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
        port = probe.serverPort();
    }
    FileDownloader d(QUrl(QString("http://127.0.0.1:%1/welcome.html").arg(port)));
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    EXPECT_EQ(d.error(), QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(d.httpStatus(), 0);
    EXPECT_FALSE(d.succeeded());
}
