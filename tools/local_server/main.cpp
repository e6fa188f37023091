// nukurin-server: the local operator's server for the demo. Runs until interrupted.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/local_server/LocalServer.h"
#include "tools/local_server/TestCertificates.h"

namespace {

void Usage() {
  std::cerr << "usage: nukurin-server --data DIR [--port N] [--tls-cert FILE --tls-key FILE]\n"
               "                      [--content DIR] [--app-version V]...\n"
               "       nukurin-server --make-certificates DIR\n"
               "  --data DIR        the server's state folder (made when missing)\n"
               "  --port N          the port on 127.0.0.1 (default 8631; 0 picks a free one)\n"
               "  --tls-cert/--tls-key  serve HTTPS with this certificate and key (PEM)\n"
               "  --content DIR     the files served under /content/ (default DIR/content)\n"
               "  --app-version V   an app version to accept (repeatable; default: any)\n"
               "  --make-certificates DIR  write a test authority (ca.pem) and a server\n"
               "                    certificate for 127.0.0.1 and localhost into DIR, and exit\n";
}

}  // namespace

int main(int argc, char** argv) {
  nk::localserver::LocalServerOptions options;
  // Set before the options are read, so that --port replaces it.
  options.port = 8631;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the word after the current option and moves i past it, so the loop does not read that
    // word as an option. When the command line ends there, it prints the usage and exits with
    // status 2 instead of returning.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--data") {
      options.dataFolder = next();
    } else if (arg == "--port") {
      options.port = std::atoi(next().c_str());
    } else if (arg == "--tls-cert") {
      options.certFile = next();
    } else if (arg == "--tls-key") {
      options.keyFile = next();
    } else if (arg == "--content") {
      options.contentFolder = next();
    } else if (arg == "--app-version") {
      options.acceptedVersions.push_back(next());
    } else if (arg == "--make-certificates") {
      // Acts as soon as it is met and ends the program, with 0 or, on failure, 1. It therefore
      // needs no --data, and options after it are not looked at.
      try {
        const auto files = nk::localserver::TestCertificates::Make(next());
        std::cout << "authority: " << files.caFile.string() << "\ncertificate: " << files.certFile.string()
                  << "\nkey: " << files.keyFile.string() << "\n";
        return 0;
      } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
      }
    } else {
      Usage();
      return 2;
    }
  }
  // The data folder has no default. Port 0 passes, as it asks for a free port, and 65535 is the
  // highest number a TCP port can have.
  if (options.dataFolder.empty() || options.port < 0 || options.port > 65535) {
    Usage();
    return 2;
  }

  // Wait for the end signal on this thread; the server's threads must not take it.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits the signal mask of the thread that makes it, so this must come before
  // the server starts. A blocked signal stays pending until sigwait takes it; unblocked, SIGINT or
  // SIGTERM would by default end the process without reaching Stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  nk::localserver::LocalServer server(options);
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  // std::endl flushes, so a program reading this through a pipe gets the line before the wait
  // begins.
  std::cout << "nukurin-server: listening on " << server.Origin() << " (API " << server.ApiRoot() << ")" << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.Stop();
  return 0;
}
