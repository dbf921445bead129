/*
 * Plays the web server for a browser under test, answering requests on a loopback port with canned
 * responses looked up by path. One thread accepts connections and starts a handler thread for
 * each; the handler reads one request, writes the response and ends its side of the connection.
 * The mutex guards the routes and the client sockets, which these threads share with the test.
 * Tests call Serve before the browser asks for the Url, since a path not yet registered gets a
 * 404.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the browser's tests: a fixed
// response per path, each connection on a thread of its own, so a response
// that never comes does not hold the others. Everything stops with the
// server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestServer {
  public:
    struct Response {
        std::string head;  // status line and headers, without the blank line
        std::string body;
        bool never = false;  // accept the request, answer nothing
    };

    TestServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // sin_port is still zero here, so the system picks a free port; getsockname then reads
        // back which one, for Url to use.
        bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(listen_, 16);
        accepter_ = std::thread([this] { Accept(); });
    }
    ~TestServer() {
        // Set before the shutdown wakes accept, so a connection that slips in now is closed by
        // Accept and gets no thread.
        stopping_ = true;
        shutdown(listen_, SHUT_RDWR);
        close(listen_);
        // After this join clients_ and handlers_ no longer grow, so the loops below miss no
        // connection.
        accepter_.join();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Ends the read a handler may be blocked in, as one serving a never response is;
            // without it the join below would not return.
            for (int fd : clients_) shutdown(fd, SHUT_RDWR);
        }
        // The lock is already released, because Handle takes the same mutex and joining while
        // holding it would deadlock.
        for (std::thread& t : handlers_) t.join();
        for (int fd : clients_) close(fd);
    }

    void Serve(const std::string& path, Response r) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(r);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    static Response Ok(const std::string& type, const std::string& body) {
        return {"HTTP/1.1 200 OK\r\nContent-Type: " + type, body};
    }

  private:
    void Accept() {
        for (;;) {
            int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                close(fd);
                return;
            }
            clients_.push_back(fd);
            handlers_.emplace_back([this, fd] { Handle(fd); });
        }
    }
    void Handle(int fd) {
        std::string request;
        char buf[4096];
        // Searches the whole text so far, since the blank line may be split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        // For "GET /a HTTP/1.1" the second space is at 6, so this takes two characters from 4 on:
        // "/a".
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        Response r;
        {
            // The response is copied out under the lock, so a slow write below does not hold up
            // Serve or the other handlers.
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = routes_.find(path);
            r = it != routes_.end()
                    ? it->second
                    : Response{"HTTP/1.1 404 Not Found\r\nContent-Type: text/html", "<p>none</p>"};
        }
        if (r.never) {
            while (read(fd, buf, sizeof buf) > 0) {
            }  // until the client or the server gives up
        } else {
            std::string out = r.head + "\r\nContent-Length: " + std::to_string(r.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + r.body;
            size_t done = 0;
            while (done < out.size()) {
                ssize_t n = write(fd, out.data() + done, out.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
        }
        shutdown(fd, SHUT_WR);  // closed with the server, so the number is never reused meanwhile
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::vector<int> clients_;
    std::vector<std::thread> handlers_;
    std::thread accepter_;
};
