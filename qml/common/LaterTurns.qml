pragma Singleton
import QtQuick

// Work a change sets off that may show a frame later (the delegates a file just opened needs):
// one piece a frame (16 ms) after the turn that asked for it and after the piece before, in the
// order asked, so that the pieces a turn asks for are not all done in one later turn, and a frame
// and the user's input come between them.
// A piece is a function of its owner, named; asked for again while it waits, it still runs once.
// An owner that goes drops its pieces (drop()).
QtObject {
    id: later

    property var pending: []

    function run(owner, name) {
        for (let i = 0; i < pending.length; ++i)
            if (pending[i].owner === owner && pending[i].name === name)
                return;
        pending.push({
                "owner": owner,
                "name": name
            });
        if (!turn.running)
            turn.start();
    }

    function drop(owner) {
        pending = pending.filter(p => p.owner !== owner);
    }

    property Timer turn: Timer {
        interval: 16
        onTriggered: {
            const next = later.pending.shift();
            if (later.pending.length > 0)
                later.turn.start();
            if (next)
                next.owner[next.name]();
        }
    }
}
