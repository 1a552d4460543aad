#include "radio/RadioWorker.h"

#include <QMetaObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {
int g_timeoutScale = 1;
int g_running = 0;  // window thread only
}  // namespace

CRadioActivity* CRadioActivity::Instance() {
  static CRadioActivity activity;
  return &activity;
}

vl614::link::TimeoutProfile TransferProfile() {
  return vl614::link::Stretched(vl614::link::kTransferProfile, g_timeoutScale);
}
vl614::link::TimeoutProfile PasswordProfile() {
  return vl614::link::Stretched(vl614::link::kPasswordProfile, g_timeoutScale);
}
void SetTimeoutScale(int factor) { g_timeoutScale = factor < 1 ? 1 : factor; }
int ProbeBudgetMs() { return 700 * g_timeoutScale; }

// What the worker and the window thread share. It outlives the job as long
// as a question posted to the window thread still refers to it.
struct CRadioJob::Shared {
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable answered;
  // Calls for the window thread, in the order the work made them. They pass
  // under this mutex rather than inside Qt's event queue, so that the hand-over
  // is one the thread checkers can see.
  std::deque<std::function<void()>> posted;
};

int CRadioJob::Running() { return g_running; }

CRadioJob::CRadioJob(QObject* parent) : QObject(parent), m_shared(std::make_shared<Shared>()) {}

CRadioJob::~CRadioJob() {
  // The program holds back everything that could destroy a running job;
  // should it happen anyway, the work is cancelled (its question answered)
  // and waited for.
  Cancel();
  if (m_thread.joinable()) m_thread.join();
  if (m_running) {
    m_running = false;
    --g_running;
    // Later: whoever listens may be halfway through its own destruction.
    QMetaObject::invokeMethod(
        CRadioActivity::Instance(), [] { emit CRadioActivity::Instance()->changed(); }, Qt::QueuedConnection);
  }
}

bool CRadioJob::Cancelled() const { return m_shared->cancelled.load(); }

void CRadioJob::Cancel() {
  {
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->cancelled = true;
  }
  m_shared->answered.notify_all();
}

void CRadioJob::Start(Work work) {
  if (m_running || m_thread.joinable()) return;
  m_running = true;
  ++g_running;
  emit CRadioActivity::Instance()->changed();
  m_thread = std::thread([this, work = std::move(work)] {
    work(*this);
    Post([this] { OnWorkEnded(); });
  });
}

void CRadioJob::Post(std::function<void()> call) {
  {
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->posted.push_back(std::move(call));
  }
  // By name, not by member pointer: the pointer form allocates its call
  // object here and frees it on the window thread, a hand-over through Qt's
  // event queue that the thread checker cannot see in the uninstrumented Qt.
  QMetaObject::invokeMethod(this, "RunPosted", Qt::QueuedConnection);
}

void CRadioJob::RunPosted() {
  // One call at a time: a question's message box runs a nested event loop,
  // which goes on with the calls after it in their order.
  const QPointer<CRadioJob> alive(this);
  while (alive) {
    std::function<void()> call;
    {
      const std::lock_guard<std::mutex> lock(m_shared->mutex);
      if (m_shared->posted.empty()) return;
      call = std::move(m_shared->posted.front());
      m_shared->posted.pop_front();
    }
    call();
  }
}

void CRadioJob::OnWorkEnded() {
  if (m_thread.joinable()) m_thread.join();
  if (!m_running) return;
  m_running = false;
  --g_running;
  emit CRadioActivity::Instance()->changed();
  emit finished();
}

void CRadioJob::Progress(int item, int step, int position) {
  Post([this, item, step, position] {
    auto [it, added] = m_steps.try_emplace(item, step);
    if (added || it->second != step) {
      it->second = step;
      emit stepStarted(item, step);
    }
    emit progress(item, position);
  });
}

vl614::link::CommErrorChoice CRadioJob::Ask(Question question) {
  using vl614::link::CommErrorChoice;
  return CommErrorChoice(AskAndWait([question = std::move(question)] { return int(question()); },
                                    int(CommErrorChoice::Cancel)));
}

bool CRadioJob::Confirm(std::function<bool()> question) {
  return AskAndWait([question = std::move(question)] { return question() ? 1 : 0; }, 0) != 0;
}

int CRadioJob::AskAndWait(std::function<int()> question, int whenCancelled) {
  struct Answer {
    bool given = false;
    int choice = 0;
  };
  const std::shared_ptr<Shared> shared = m_shared;
  const auto answer = std::make_shared<Answer>();
  if (shared->cancelled) return whenCancelled;
  // The window thread runs the question only while the job is alive and not
  // cancelled; the answer goes through the shared state, never the job,
  // which may be gone by the time a message box closes.
  Post([shared, answer, question = std::move(question)] {
    if (shared->cancelled) return;
    const int choice = question();
    {
      const std::lock_guard<std::mutex> lock(shared->mutex);
      answer->given = true;
      answer->choice = choice;
    }
    shared->answered.notify_all();
  });
  std::unique_lock<std::mutex> lock(shared->mutex);
  shared->answered.wait(lock, [&] { return answer->given || shared->cancelled; });
  return answer->given && !shared->cancelled ? answer->choice : whenCancelled;
}
