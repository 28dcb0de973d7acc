/*
 * Checks the order, removal and lifetime rules of Event and Query. Handlers are added with an
 * owner and write to a shared string, so that the final text shows which of them ran and in what
 * order. The harder cases change or destroy the event while it is being raised, or subscribe from
 * several threads.
 */
#include "support/WorldTest.h"

#include <thread>

using namespace engine;

namespace {

struct Scribe : Object {
    explicit Scribe(std::string& page) : page(page) {}
    void Number(int number) { page += std::to_string(number); }
    // Takes no argument, yet is also added to an Event<int>, which then drops the value.
    void Dash() { page += '-'; }

    std::string& page;
};

TEST(EventTest, RunsInOrderAndRemovalTakesTheLastMatch) {
    std::string page;
    Scribe scribe(page);
    Scribe other(page);
    Event<int> event;
    event.Add(&scribe, &Scribe::Number);
    event.Add(&scribe, &Scribe::Dash);
    event.Add(&scribe, &Scribe::Number);
    // Writes "1-1". The removal then takes the second Number, the one for another owner matches
    // nothing, and the next raise adds "2-".
    event.Raise(1);
    event.Remove(&scribe, &Scribe::Number);
    event.Remove(&other, &Scribe::Number);
    event.Raise(2);
    EXPECT_EQ(page, "1-12-");
}

TEST(EventTest, RaiseKeepsItsListButSkipsTheDestroyedEvenIfTheEventItselfGoes) {
    std::string page;
    Scribe removed(page);
    auto doomed = std::make_unique<Scribe>(page);
    auto event = std::make_unique<Event<int>>();
    // Runs first and upsets everything behind it. Number still runs although removed, the added
    // Dash waits for a raise that does not come, and the destroyed Scribe is skipped, which leaves
    // just "1".
    event->Add(&removed, [&] {
        event->Remove(&removed, &Scribe::Number);
        event->Add(&removed, &Scribe::Dash);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Scribe::Dash);
    event->Add(&removed, &Scribe::Number);
    event->Raise(1);
    EXPECT_EQ(page, "1");
}

TEST(EventTest, ExceptionStopsTheRestAndReachesTheRaiser) {
    std::string page;
    Scribe scribe(page);
    Event<> event;
    event.Add(&scribe, [] { throw std::runtime_error("no"); });
    event.Add(&scribe, &Scribe::Dash);
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(page, "");
}

TEST(EventTest, QueryGivesTheLastAnswer) {
    Object owner;
    Query<int> query;
    EXPECT_EQ(query.Ask(), std::nullopt);
    query.Add(&owner, [] { return 1; });
    const HandlerId last = query.Add(&owner, [] { return 2; });
    EXPECT_EQ(query.Ask(), 2);
    query.Remove(last);
    EXPECT_EQ(query.Ask(), 1);
}

TEST(EventTest, ThreadsLoseNoSubscription) {
    std::string page;
    Scribe scribe(page);
    Event<int> event;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                event.Add(&scribe, &Scribe::Dash);
                event.Add(&scribe, &Scribe::Number);
                event.Remove(&scribe, &Scribe::Dash);
            }
        });
    }
    // Joins the threads before counting. Each turn adds two handlers and removes one Dash, perhaps
    // another thread's, so 4 * 100 Number handlers remain.
    threads.clear();
    EXPECT_EQ(event.HandlerCount(), 400);
}

} // namespace
