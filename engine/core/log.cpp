#include "engine/core/log.h"

#include <mutex>

namespace morvane {
namespace {

struct Outlet {
  std::mutex mutex;
  std::vector<std::shared_ptr<ILogSink>> sinks;
};

// Belongs to the process and is never destroyed: a worker that was left behind at quit may still log.
Outlet& TheOutlet() {
  static Outlet& outlet = *new Outlet;
  return outlet;
}

void SwapSinks(std::vector<std::shared_ptr<ILogSink>>& sinks) {
  const std::scoped_lock lock(TheOutlet().mutex);
  TheOutlet().sinks.swap(sinks);
}

}  // namespace

Log::Scope::Scope(std::vector<std::shared_ptr<ILogSink>> sinks) : outerSinks(std::move(sinks)) {
  SwapSinks(outerSinks);
}

Log::Scope::~Scope() {
  SwapSinks(outerSinks);
}

void Log::Write(const LogEntry& entry) {
  const std::scoped_lock lock(TheOutlet().mutex);
  for (const auto& sink : TheOutlet().sinks) sink->Write(entry);
}

void Log::Exception(const std::exception_ptr& error, std::string tag) {
  Write({LogKind::Exception, std::move(tag), MessageOf(error)});
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace morvane
