#include "radio/RadioWorker.h"

#include <QMetaObject>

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

int CTransferWorker::Running() { return g_running; }

CTransferWorker::CTransferWorker(std::string device, std::string port, const vl614::RadioImage& image,
                                 const vl614::link::JobOptions& options, QObject* parent)
    : QObject(parent), m_device(std::move(device)), m_port(std::move(port)), m_image(image), m_options(options) {}

CTransferWorker::~CTransferWorker() {
  // The program holds back everything that could destroy a running transfer;
  // should it happen anyway, the transfer is cancelled and waited for.
  m_cancel = true;
  if (m_thread.joinable()) m_thread.join();
  if (m_running) {
    m_running = false;
    --g_running;
    emit CRadioActivity::Instance()->changed();
  }
}

void CTransferWorker::Start() {
  if (m_running) return;
  m_running = true;
  ++g_running;
  emit CRadioActivity::Instance()->changed();
  m_thread = std::thread([this] { Run(); });
}

void CTransferWorker::Run() {
  vl614::link::JobCallbacks cb;
  int step = -1;
  cb.progress = [this, &step](vl614::link::JobStep s, int position) {
    const bool next = int(s) != step;
    step = int(s);
    QMetaObject::invokeMethod(
        this,
        [this, s, position, next] {
          if (next) emit stepStarted(int(s));
          emit progress(position);
        },
        Qt::QueuedConnection);
  };
  cb.cancelled = [this] { return m_cancel.load(); };
  cb.commError = [this] {
    vl614::link::CommErrorChoice choice = vl614::link::CommErrorChoice::Cancel;
    if (m_ask && !m_cancel)
      QMetaObject::invokeMethod(this, [this, &choice] { choice = m_ask(); }, Qt::BlockingQueuedConnection);
    return choice;
  };
  m_result = vl614::link::RunRadioJob(m_device, m_port, m_image, m_options, cb);
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (m_thread.joinable()) m_thread.join();
        m_running = false;
        --g_running;
        emit CRadioActivity::Instance()->changed();
        emit finished();
      },
      Qt::QueuedConnection);
}

CPasswordWorker::CPasswordWorker(const vl614::RadioImage& image, Exchange exchange, QObject* parent)
    : QObject(parent), m_image(image), m_exchange(std::move(exchange)) {}

CPasswordWorker::~CPasswordWorker() {
  if (m_thread.joinable()) m_thread.join();
}

void CPasswordWorker::Start() {
  m_thread = std::thread([this] {
    m_result = m_exchange(m_image);
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (m_thread.joinable()) m_thread.join();
          emit finished();
        },
        Qt::QueuedConnection);
  });
}
