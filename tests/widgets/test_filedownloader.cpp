// FileDownloader against a local HTTP server on 127.0.0.1 only.
#include "widgets/FileDownloader.h"

#include "support/loopback_http.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Waits for the one downloaded() of a request; the limit is generous, no timing is asserted.
void WaitDone(FileDownloader& d)
{
    // The request is already started, but nothing runs the event loop until spy.wait(), so the
    // signal cannot be missed. A failed ASSERT leaves only this helper; the calling test goes on.
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_TRUE(d.isFinished());
}
} // namespace

TEST(Downloader, Success)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.Serve("/version.ini", LoopbackHttpServer::Response(200, "Version=1.21"));
    FileDownloader d(server.Url("/version.ini"));
    WaitDone(d);
    EXPECT_EQ(d.downloadedData(), "Version=1.21");
    EXPECT_EQ(d.httpStatus(), 200);
    EXPECT_EQ(d.error(), QNetworkReply::NoError);
    EXPECT_TRUE(d.succeeded());
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0], "GET /version.ini HTTP/1.1");
}

TEST(Downloader, NotFoundIsRecordedAsFailure)
{
    LoopbackHttpServer server;
    // No path has been registered, so the server answers 404. downloaded() must come for failures
    // too, or WaitDone() would time out.
    FileDownloader d(server.Url("/missing.html"));
    WaitDone(d);
    EXPECT_EQ(d.httpStatus(), 404);
    EXPECT_EQ(d.error(), QNetworkReply::ContentNotFoundError);
    EXPECT_FALSE(d.succeeded());
}

TEST(Downloader, OversizedReplyIsCutOffAsFailure)
{
    LoopbackHttpServer server;
    // Three times the limit, so the download has to be aborted while data is still arriving.
    server.Serve("/big.txt", LoopbackHttpServer::Response(200, QByteArray(FileDownloader::kMaxBytes * 3, 'x')));
    FileDownloader d(server.Url("/big.txt"));
    WaitDone(d);
    EXPECT_EQ(d.error(), QNetworkReply::OperationCanceledError);
    EXPECT_FALSE(d.succeeded());
}

TEST(Downloader, RefusedConnectionEmitsWithEmptyData)
{
    quint16 port = 0;
    {
        // Leaving the block closes the socket, so nobody listens on the port and the connection is
        // refused.
        QTcpServer probe; // take a free loopback port, then close it again
        ASSERT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
        port = probe.serverPort();
    }
    // A configured proxy could answer in place of the closed port. The setting holds for the whole
    // process.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    FileDownloader d(QUrl(QString("http://127.0.0.1:%1/welcome.html").arg(port)));
    WaitDone(d);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    EXPECT_EQ(d.error(), QNetworkReply::ConnectionRefusedError);
    // No HTTP response arrived, so there is no status to report.
    EXPECT_EQ(d.httpStatus(), 0);
    EXPECT_FALSE(d.succeeded());
}
