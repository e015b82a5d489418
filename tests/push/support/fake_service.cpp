#include "tests/push/support/fake_service.h"

#include <algorithm>
#include <thread>

FakeMobileService::FakeMobileService() : state_(std::make_shared<State>())
{
    auto state = state_;
    server_ = std::make_unique<TlsTestServer>([state](httplib::Server &s) {
        s.Get("/apimobile/api_dadosemp.php", [state](const httplib::Request &req, httplib::Response &res) {
            std::chrono::milliseconds delay;
            std::string answer;
            {
                std::lock_guard lock(state->mutex);
                const std::string cnpj = req.get_param_value("cnpj");
                state->scheduleQueries << QString::fromStdString(cnpj);
                delay = state->delay;
                if (const auto it = state->schedules.find(cnpj); it != state->schedules.end()) answer = it->second;
            }
            std::this_thread::sleep_for(delay);
            res.set_content(answer, "application/json");
        });
        s.Post(R"(/apimobile/post/(.*))", [state](const httplib::Request &req, httplib::Response &res) {
            const std::string endpoint = req.matches[1].str() + "?funcao=" + req.get_param_value("funcao");
            std::chrono::milliseconds delay{0};
            {
                std::lock_guard lock(state->mutex);
                state->arrivals << QString::fromStdString(endpoint);
                if (const auto it = state->held.find(endpoint); it != state->held.end()) delay = it->second;
            }
            std::this_thread::sleep_for(delay);
            std::lock_guard lock(state->mutex);
            if (std::find(state->refused.begin(), state->refused.end(), endpoint) != state->refused.end()) {
                res.status = 500;
                return;
            }
            state->posts.push_back(
                {QString::fromStdString(endpoint), QString::fromStdString(req.get_param_value("file"))});
        });
    });
}

QString FakeMobileService::host() const
{
    return server_->url({});
}

void FakeMobileService::setSchedule(const QString &cnpj, const QByteArray &answer)
{
    std::lock_guard lock(state_->mutex);
    state_->schedules[cnpj.toStdString()] = answer.toStdString();
}

void FakeMobileService::delaySchedules(std::chrono::milliseconds delay)
{
    std::lock_guard lock(state_->mutex);
    state_->delay = delay;
}

void FakeMobileService::refuse(const push::Endpoint &endpoint)
{
    std::lock_guard lock(state_->mutex);
    state_->refused.push_back(push::endpointName(endpoint).toStdString());
}

void FakeMobileService::holdPosts(const push::Endpoint &endpoint, std::chrono::milliseconds delay)
{
    std::lock_guard lock(state_->mutex);
    state_->held[push::endpointName(endpoint).toStdString()] = delay;
}

QStringList FakeMobileService::arrivals() const
{
    std::lock_guard lock(state_->mutex);
    return state_->arrivals;
}

QStringList FakeMobileService::scheduleQueries() const
{
    std::lock_guard lock(state_->mutex);
    return state_->scheduleQueries;
}

std::vector<ReceivedPost> FakeMobileService::posts() const
{
    std::lock_guard lock(state_->mutex);
    return state_->posts;
}
