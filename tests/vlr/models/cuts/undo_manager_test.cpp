/*
 * Checks UndoManager, a stack of commands with a position in it. Undo and redo run a command's
 * action and move the position, while push only stores a command. State commands hold a value from
 * before and one from after the change and hand one of them to an applier. Their target names let
 * the values be remapped, exported as JSON and rebuilt at import with the appliers supplied there.
 * The tests record signals as text and applied values in a list, so that both order and number are
 * compared.
 */
#include "vlr/models/cuts/undo_manager.h"

#include <gtest/gtest.h>

#include "support/signal_recorder.h"

#include <string>
#include <vector>

namespace vlr::models {
namespace {

// Records every signal of a manager as text: "stack", "content", "undo:<label>", "redo:<label>".
struct UndoRecorder : test::SignalRecorder {
    // The kind and the label are joined into one text, so a comparison shows which command ran as
    // well as where its signal falls among the others.
    explicit UndoRecorder(UndoManager& m) {
        on(&m, &UndoManager::stackChanged, "stack");
        on(&m, &UndoManager::contentModified, "content");
        on(&m, &UndoManager::actionPerformed,
           [](const QString& kind, const QString& label) { return kind.toStdString() + ":" + label.toStdString(); });
    }
};

// A state value that is just a number; the applier writes it into `current`.
class IntState final : public UndoState {
public:
    // Its JSON is the bare number, which is why the exported commands below read "before":0 and
    // "after":1.
    explicit IntState(int v) : value(v) {}
    Json to_json() const override { return value; }
    int value;
};

// The value is shared and const, so several commands can hold the same one and a remap has to
// replace it instead of changing it.
UndoStatePtr state(int v) { return std::make_shared<const IntState>(v); }

struct IntTarget {
    int current = 0;
    std::vector<int> applied;
    // The applier keeps a pointer to this object, which therefore has to outlive its use by a
    // manager.
    UndoApplier applier() {
        return [this](const UndoStatePtr& s) {
            // Read through to_json and not by a cast, because a value rebuilt from a saved section
            // need not be an IntState. A null value is noted as -1, a number the tests give to no
            // state.
            const int v = s ? s->to_json().get<int>() : -1;
            current = v;
            applied.push_back(v);
        };
    }
};

// The actions keep the pointer to the log, so the log has to outlive the command. Without a log
// the command does nothing. Undo of "A" is logged as "uA" and redo as "rA".
UndoCommand plain(const std::string& label, std::vector<std::string>* log = nullptr) {
    return UndoCommand{label,
                       [log, label] {
                           if (log) log->push_back("u" + label);
                       },
                       [log, label] {
                           if (log) log->push_back("r" + label);
                       }};
}

TEST(UndoManager, PushUndoRedoAndRedoTail) {
    UndoManager m;
    UndoRecorder rec(m);
    std::vector<std::string> log;
    m.push(plain("A", &log));
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"stack", "content"}));  // push never performs
    m.push(plain("B", &log));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(m.undo());
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"stack", "content", "stack", "content", "undo:B"}));
    // B is undone at this point, so the push drops it from the redo tail: the stack holds A and C,
    // and there is nothing left to redo.
    m.push(plain("C", &log));
    EXPECT_EQ(m.count(), 2);
    EXPECT_EQ(m.current_index(), 2);
    EXPECT_EQ(m.undo_label(), "C");
    EXPECT_FALSE(m.redo());
    EXPECT_EQ(m.redo_label(), "");
    EXPECT_TRUE(m.undo());
    EXPECT_TRUE(m.undo());
    // Both commands are undone, so the position is 0 and a further undo returns false.
    EXPECT_FALSE(m.undo());
    EXPECT_EQ(m.undo_label(), "");
    EXPECT_EQ(m.redo_label(), "A");
    EXPECT_EQ(log, (std::vector<std::string>{"uB", "uC", "uA"}));
    rec.take();
    m.clear();  // position 0 with commands: still a change
    // Clearing reports a changed stack but no changed content, as no action runs.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"stack"}));
    m.clear();
    EXPECT_TRUE(rec.take().empty());
}

TEST(UndoManager, EmptyManagerDoesNothing) {
    UndoManager m;
    UndoRecorder rec(m);
    EXPECT_FALSE(m.undo());
    EXPECT_FALSE(m.redo());
    m.clear();
    // The position is 0 already, so there is nowhere to jump.
    EXPECT_FALSE(m.jump_to_index(0));
    EXPECT_TRUE(rec.events.empty());
}

TEST(UndoManager, PushStateRecordAndApplier) {
    UndoManager m;
    IntTarget t;
    m.push_state("first", t.applier(), state(0), state(1));
    // The change is taken as already made, so storing it does not call the applier.
    EXPECT_TRUE(t.applied.empty());
    ASSERT_TRUE(m.state_record(0).has_value());
    // The target name when none is given.
    EXPECT_EQ(m.state_record(0)->target, "generic");
    EXPECT_EQ(m.state_record(0)->to_json().dump(),
              R"({"kind":"state","target":"generic","label":"first","before":0,"after":1})");
    m.push_state("second", t.applier(), state(1), state(2), "cuts");
    EXPECT_EQ(m.state_record(1)->target, "cuts");
    m.undo();
    m.undo();
    m.redo();
    // Undoing "second" applies its before value 1, undoing "first" applies 0, and redoing "first"
    // applies its after value 1.
    EXPECT_EQ(t.applied, (std::vector<int>{1, 0, 1}));
}

TEST(UndoManager, RemapStatesReplacesTheValuesOfOneTarget) {
    UndoManager m;
    UndoRecorder rec(m);
    IntTarget t;
    const UndoStatePtr one = state(1);
    m.push_state("a", t.applier(), state(0), one, "cuts");
    m.push_state("b", t.applier(), one, state(2), "cuts");  // shares `one` with "a"
    m.push_state("c", t.applier(), state(2), state(3));     // another target
    m.push(plain("plain"));
    // Steps back over "plain", so the remap runs with the position inside the stack, at 3, and has
    // to leave it there.
    m.undo();
    rec.take();
    int calls = 0;
    m.remap_states("cuts", [&](const UndoStatePtr& s) {
        ++calls;
        return state(s->to_json().get<int>() + 10);
    });
    EXPECT_EQ(calls, 3);  // 0, 1 (once for both commands) and 2
    // The remap replaces stored values only. It applies nothing and emits no signal.
    EXPECT_TRUE(rec.take().empty());
    EXPECT_EQ(m.current_index(), 3);
    EXPECT_EQ(m.state_record(0)->after, m.state_record(1)->before);  // still one shared value
    EXPECT_EQ(m.export_state()["entries"][1]["after"], 12);
    EXPECT_EQ(m.export_state()["entries"][2]["before"], 2);  // "c" untouched
    m.undo();
    m.undo();
    m.undo();
    m.redo();
    // Undoing "c" gives the untouched 2, "b" its before value 1 + 10 = 11 and "a" 0 + 10 = 10.
    // Redoing "a" gives 11 again.
    EXPECT_EQ(t.applied, (std::vector<int>{2, 11, 10, 11}));
}

// A command that changes two targets at once: its parts go to their own appliers in one step,
// survive the project file, and a remap of one target reaches its part inside the combined values
// (saved ones included) and leaves the other part alone.
TEST(UndoManager, CombinedValuesApplyTheirPartsTogether) {
    IntTarget cuts;
    IntTarget decisions;
    std::vector<std::string> order;
    // Wraps a target's applier so that the order of the calls is recorded across both targets.
    const auto logged = [&order](const std::string& name, IntTarget& target) {
        return [&order, name, apply = target.applier()](const UndoStatePtr& s) {
            order.push_back(name);
            apply(s);
        };
    };
    const auto combined = [](int c, int d) {
        return std::make_shared<const CompositeUndoState>(
            std::map<std::string, UndoStatePtr>{{"cuts", state(c)}, {"transcript_decision", state(d)}});
    };
    const auto applier =
        composite_applier({{"cuts", logged("cuts", cuts)}, {"transcript_decision", logged("decision", decisions)}});
    UndoManager m;
    m.push_state("keep", applier, combined(1, 10), combined(2, 20), UNDO_TARGET_COMPOSITE);
    ASSERT_EQ(m.count(), 1);
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(cuts.current, 1);
    EXPECT_EQ(decisions.current, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"cuts", "decision"}));  // in the order of the names
    ASSERT_TRUE(m.redo());
    EXPECT_EQ(m.export_state()["entries"][0]["after"], (Json{{"cuts", 2}, {"transcript_decision", 20}}));

    // A remap of "cuts" maps that part only, native and saved values alike.
    const Json saved = m.export_state();
    // The saved section has one command and the position after it, so the import has nothing to
    // undo and the rebuilt manager starts where the first one stands.
    UndoManager reopened;
    reopened.import_state(saved, {{UNDO_TARGET_COMPOSITE, applier}});
    // The first manager holds the original values and the second those read from JSON. Both apply
    // to the same two targets.
    for (UndoManager* manager : {&m, &reopened}) {
        manager->remap_states("cuts", [](const UndoStatePtr& s) { return state(s->to_json().get<int>() + 100); });
        EXPECT_EQ(manager->export_state()["entries"][0]["before"], (Json{{"cuts", 101}, {"transcript_decision", 10}}));
        ASSERT_TRUE(manager->undo());
        EXPECT_EQ(cuts.current, 101);
        EXPECT_EQ(decisions.current, 10);
        ASSERT_TRUE(manager->redo());
        EXPECT_EQ(cuts.current, 102);
    }

    // A part that nothing applies, or a value that is no map, fails before anything is applied.
    cuts.applied.clear();
    // The decision part has no applier. "cuts" has one and comes first by name, yet it is not
    // applied either, so the parts are checked before the first is used.
    EXPECT_THROW(composite_applier({{"cuts", cuts.applier()}})(combined(5, 50)), std::invalid_argument);
    EXPECT_THROW(applier(std::make_shared<const JsonUndoState>(Json::array({1, 2}))), std::invalid_argument);
    EXPECT_THROW(applier(nullptr), std::invalid_argument);
    EXPECT_TRUE(cuts.applied.empty());
}

// Entries come newest first. Of 12 commands a limit of 10 keeps the indices 11 down to 2, and the
// current one is the command applied last.
TEST(UndoManager, HistoryEntries) {
    UndoManager m;
    for (int i = 0; i < 12; ++i) {
        m.push(plain("c" + std::to_string(i)));
    }
    auto h = m.history_entries(10);
    ASSERT_EQ(h.size(), 10u);
    EXPECT_EQ(h.front(), (UndoHistoryEntry{11, "c11", true, true}));
    EXPECT_EQ(h.back(), (UndoHistoryEntry{2, "c2", true, false}));
    for (std::size_t i = 1; i < h.size(); ++i) {
        EXPECT_TRUE(h[i].is_applied);
        EXPECT_FALSE(h[i].is_current);
    }
    // With all commands undone the entries are still listed, but none is applied or current.
    m.jump_to_index(0);
    for (const auto& e : m.history_entries(10)) {
        EXPECT_FALSE(e.is_applied);
        EXPECT_FALSE(e.is_current);
    }
    EXPECT_TRUE(m.history_entries(0).empty());
    // A limit above the size gives what there is.
    EXPECT_EQ(m.history_entries(100).size(), 12u);
    const auto variants = UndoManager::history_to_variant_list(m.history_entries(1));
    ASSERT_EQ(variants.size(), 1);
    EXPECT_EQ(variants[0].toMap().value("label").toString(), "c11");
    EXPECT_EQ(variants[0].toMap().value("isApplied").toBool(), false);
}

TEST(UndoManager, JumpToIndex) {
    UndoManager m;
    for (int i = 0; i < 6; ++i) {
        m.push(plain("c" + std::to_string(i)));
    }
    m.jump_to_index(5);
    UndoRecorder rec(m);
    // The argument is a position and not a command: going from 5 to 2 undoes c4, c3 and c2, and
    // the three signals are emitted for each step.
    EXPECT_TRUE(m.jump_to_index(2));
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"stack", "content", "undo:c4", "stack", "content", "undo:c3",
                                                    "stack", "content", "undo:c2"}));
    EXPECT_FALSE(m.jump_to_index(2));
    EXPECT_TRUE(rec.take().empty());
    // Positions outside the stack are clamped, -5 to 0 and 9 to 6. False means that the position
    // did not change.
    EXPECT_TRUE(m.jump_to_index(-5));
    EXPECT_EQ(m.current_index(), 0);
    EXPECT_TRUE(m.jump_to_index(m.count() + 3));
    EXPECT_EQ(m.current_index(), 6);
}

TEST(UndoManager, FailingActions) {
    UndoManager m;
    m.push(UndoCommand{"bad", [] { throw std::runtime_error("undo failed"); },
                       [] { throw std::runtime_error("redo failed"); }});
    UndoRecorder rec(m);
    EXPECT_THROW(m.undo(), std::runtime_error);
    EXPECT_EQ(m.current_index(), 0);  // the position had already moved back
    // A failed redo leaves the position before the command, so the command still counts as undone.
    EXPECT_THROW(m.redo(), std::runtime_error);
    EXPECT_EQ(m.current_index(), 0);
    EXPECT_TRUE(rec.events.empty());
}

TEST(UndoManager, ExportWindow) {
    UndoManager m;
    IntTarget t;
    EXPECT_EQ(m.export_state().dump(), R"({"index":0,"entries":[]})");
    for (int i = 0; i < 15; ++i) {
        m.push_state("s" + std::to_string(i), t.applier(), state(i), state(i + 1), "cuts");
    }
    EXPECT_EQ(m.export_state(0).dump(), R"({"index":0,"entries":[]})");
    m.jump_to_index(12);
    const Json section = m.export_state(10);
    // The window holds the last ten of 15 commands and so starts at 15 - 10 = 5. The saved index
    // is counted from there: 12 - 5 = 7.
    EXPECT_EQ(section["index"], 7);
    ASSERT_EQ(section["entries"].size(), 10u);
    EXPECT_EQ(section["entries"][0]["label"], "s5");
    EXPECT_EQ(section["entries"][9]["label"], "s14");
    EXPECT_EQ(section["entries"][0]["before"], 5);

    // More undone than the window holds: the window starts at the position.
    m.jump_to_index(2);
    // The last ten would start at 5, past the position 2. The start moves back to 2 so that the
    // position stays inside the window, which then runs from s2 to s11 with index 0.
    const Json early = m.export_state(10);
    EXPECT_EQ(early["index"], 0);
    EXPECT_EQ(early["entries"][0]["label"], "s2");
    EXPECT_EQ(early["entries"][9]["label"], "s11");
}

TEST(UndoManager, ImportRebuildsAndUndoesToSavedPosition) {
    UndoManager source;
    IntTarget t;
    for (int i = 0; i < 15; ++i) {
        source.push_state("s" + std::to_string(i), t.applier(), state(i), state(i + 1), "cuts");
    }
    source.jump_to_index(12);
    // Goes through text as a saved file would, so that the comparison further down covers writing
    // and parsing too.
    const Json section = json_loads(json_dumps(source.export_state(10)));

    UndoManager m;
    IntTarget target;
    UndoRecorder rec(m);
    // All ten commands are rebuilt as applied, then undone from position 10 down to the saved 7.
    // That is why the appliers have to be supplied with the section.
    m.import_state(section, {{"cuts", target.applier()}});
    EXPECT_EQ(m.count(), 10);
    EXPECT_EQ(m.current_index(), 7);
    EXPECT_EQ(target.applied, (std::vector<int>{14, 13, 12}));  // befores of window positions 9, 8, 7
    const auto events = rec.take();
    // Three undos with three signals each make the last nine events. What comes before them is not
    // compared.
    const std::vector<std::string> tail(events.end() - 9, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"stack", "content", "undo:s14", "stack", "content", "undo:s13", "stack",
                                              "content", "undo:s12"}));
    // Export right after import writes what was read.
    EXPECT_EQ(m.export_state(10), section);
    EXPECT_TRUE(m.redo());
    // Position 7 is followed by s12, whose after value is 13.
    EXPECT_EQ(target.current, 13);
}

TEST(UndoManager, ImportPlaceholdersAndOddValues) {
    IntTarget t;
    const std::map<std::string, UndoApplier> appliers{{"cuts", t.applier()}};
    {
        UndoManager m;
        // A null entry, and one whose target has no applier, keep their place as placeholders, so
        // the positions of the other commands hold. Without an index the position is after the
        // last entry.
        m.import_state(json_loads(R"({"entries": [null, {"kind": "state", "target": "other", "label": "X"}]})"),
                       appliers);
        EXPECT_EQ(m.count(), 2);
        EXPECT_EQ(m.current_index(), 2);
        EXPECT_EQ(m.undo_label(), "X");
        m.undo();
        EXPECT_EQ(m.undo_label(), "");
        // Undoing a placeholder moves the position without applying a value.
        EXPECT_TRUE(t.applied.empty());
        EXPECT_EQ(m.export_state().dump(), R"({"index":1,"entries":[null,null]})");
    }
    {
        UndoManager m;
        m.push(plain("kept"));
        UndoRecorder rec(m);
        // Entries that are no array, or a section that is no object, leave the manager as it was,
        // without a signal.
        m.import_state(json_loads(R"({"entries": {"a": 1}})"), appliers);
        m.import_state(json_loads(R"([1, 2])"), appliers);
        EXPECT_EQ(m.count(), 1);
        EXPECT_TRUE(rec.events.empty());
        // An index that is no number is an error, even with no entries. It is raised before the
        // stack is replaced, so the command pushed above remains.
        EXPECT_THROW(m.import_state(json_loads(R"({"index": "x", "entries": []})"), appliers), std::invalid_argument);
        EXPECT_THROW(m.import_state(json_loads(R"({"index": null, "entries": []})"), appliers), std::invalid_argument);
        EXPECT_EQ(m.count(), 1);
    }
    const Json three = json_loads(R"([{"kind":"state","target":"cuts","label":"a","before":0,"after":1},
                                      {"kind":"state","target":"cuts","label":"b","before":1,"after":2},
                                      {"kind":"state","target":"cuts","label":"c","before":2,"after":3}])");
    struct Case {
        Json index;
        int position;
    };
    // Numbers are clamped to 0 through 3, fractions are cut off (1.9 gives 1), true counts as 1,
    // and text is read as a number with spaces around it allowed. Integers too large for 64 bits
    // go to the end their sign points to.
    for (const auto& c : std::vector<Case>{{99, 3},
                                           {-1, 0},
                                           {" 2 ", 2},
                                           {1.9, 1},
                                           {true, 1},
                                           {"9223372036854775808", 3},
                                           {"-9223372036854775809", 0},
                                           {make_big_integer("123456789012345678901234567890"), 3},
                                           {make_big_integer("-123456789012345678901234567890"), 0}}) {
        UndoManager m;
        Json section = Json::object();
        section["index"] = c.index;
        section["entries"] = three;
        m.import_state(section, appliers);
        EXPECT_EQ(m.current_index(), c.position) << c.index.dump();
    }
    {
        UndoManager m;
        m.import_state(json_loads(R"({"entries": [{"kind":"state","label":"g","before":5,"after":6}]})"), appliers);
        EXPECT_FALSE(m.state_record(0).has_value());  // target "generic" has no applier here
        // The second import replaces the placeholder of the first. An entry without a target is
        // looked up as "generic".
        m.import_state(json_loads(R"({"entries": [{"kind":"state","label":"g","before":5,"after":6}]})"),
                       {{"generic", t.applier()}});
        ASSERT_TRUE(m.state_record(0).has_value());
        EXPECT_EQ(m.state_record(0)->target, "generic");
    }
    {
        // A state without "before": undo hands the applier a missing value.
        UndoManager m;
        // The target is shared with the blocks above, which have applied values to it.
        t.applied.clear();
        m.import_state(json_loads(R"({"index": 0, "entries": [{"kind":"state","target":"cuts","after":6}]})"),
                       appliers);
        EXPECT_EQ(t.applied, (std::vector<int>{-1}));
    }
}

}  // namespace
}  // namespace vlr::models
