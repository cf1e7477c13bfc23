#!/usr/bin/python3
# What a screen reader meets: the reader runs on the X server with Qt's accessibility bridge on,
# and this script, a client of the same accessibility bus (AT-SPI), opens every window through its
# keys, walks its accessible tree, and fails on any object a reader can focus or act on that has
# no name. After a jump with the reference box it reads the status bar's panels as a screen
# reader does: by name, with their text as description. The parallel texts (one shipped text added),
# a text's credits, the verse compared, the note editor, "Мои заметки" and "Метки" are opened and
# closed with the keys too. Every wait polls for a condition.
#   accessibility_test.py PROGRAM   (under run_under_xvfb.sh and dbus-run-session)
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 60.0  # seconds for any condition, however slow the machine
program = sys.argv[1]
failures = {}  # what is unnamed, by its place in the tree: once, whichever window shows it


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Hands the events that arrived to the listeners."""
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = condition()
        except Exception:  # an object that went away between two calls: ask again
            found = None
        if found:
            return found
        if reader.poll() is not None:
            fail("the reader ended (status %d) while waiting for %s" % (reader.returncode, what))
        if time.monotonic() > deadline:
            fail("no %s within %d s (focus on %s)" % (what, timeout, focus_hint()))
        time.sleep(0.1)


def focus_hint():
    """What has the focus now, for a failure's message."""
    try:
        for shown in windows():
            focused = focused_in(shown)
            if focused is not None:
                return "%s %r in %r" % (focused.getRoleName(), focused.name, shown.name)
    except Exception:
        pass
    return "nothing"


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == reader.pid:
            return app
    return None


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []


def window(title):
    for candidate in windows():
        if candidate is not None and candidate.name == title and candidate.getState().contains(pyatspi.STATE_SHOWING):
            return candidate
    return None


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        stack.extend(child for child in reversed(children) if child is not None)


def actions(node):
    try:
        return node.queryAction().nActions
    except NotImplementedError:
        return 0


def path(node, root):
    parts = []
    while node is not None and node != root:
        parts.append("%s %r" % (node.getRoleName(), node.name))
        node = node.parent
    return " < ".join(parts)


def walk(title, root):
    """Counts the window's objects and records every unnamed one that takes focus or an action."""
    count = 0
    for node in descendants(root):
        count += 1
        state = node.getState()
        reachable = state.contains(pyatspi.STATE_FOCUSABLE) or actions(node) > 0
        if reachable and state.contains(pyatspi.STATE_SHOWING) and not node.name.strip():
            failures.setdefault(path(node, root), "%s: unnamed %s (%s; %r)" % (
                title, node.getRoleName(), path(node, root), node.description))
        # Qt on Linux names a combo box by its current item: what it chooses is told by its label
        # (a relation) or its description, or a reader hears "Все цвета" and not what they colour.
        if reachable and state.contains(pyatspi.STATE_SHOWING) and node.getRoleName() == "combo box" and \
                not node.description.strip() and not any(
                    relation.getRelationType() == pyatspi.RELATION_LABELLED_BY for relation in node.getRelationSet()):
            failures.setdefault(path(node, root), "%s: combo box %r says not what it chooses (%s)" % (
                title, node.name, path(node, root)))
    print("walked %s: %d objects" % (title, count))
    return count


def focused_in(root):
    for node in descendants(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def named(root, name, role=None):
    for node in descendants(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def activate(title):
    """Brings the window forward and waits until it is the active one, so that keys reach it."""
    def attempt():
        subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowactivate", "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowfocus", "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shown = window(title)
        return shown is not None and shown.getState().contains(pyatspi.STATE_ACTIVE)
    wait_for(attempt, "window '%s' active" % title)


def focused_named(root, name, role=None):
    """The object of that name if it has the focus (another, left behind, may still say it has)."""
    for node in descendants(root):
        if node.name == name and (role is None or node.getRoleName() == role) and \
                node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def focus_by_tab(root, name):
    """Tab, as a reader does, until the control of that name has the focus."""
    def reached():
        if focused_named(root, name) is not None:
            return True
        keys("Tab")
        return False
    wait_for(reached, "focus on '%s' with Tab" % name)


def shown_window_starting(title):
    return next((w for w in windows() if w.name.startswith(title) and w.getState().contains(pyatspi.STATE_SHOWING)),
                None)


def menu_item(name):
    """Down in the menu just opened until its item of that name is current, then Enter. Qt keeps
    popups out of the application's windows: the items are known by the focus they are told to take."""
    current = []

    def on_focused(event):
        if event.detail1 == 1 and event.source.getRoleName() == "menu item":
            current.append(event.source.name)
    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")

    def reached():
        if current and current[-1] == name:
            return True
        keys("Down")
        return False
    try:
        wait_for(reached, "menu item '%s' reached with Down (items told: %s)" % (name, current))
    finally:
        pyatspi.Registry.deregisterEventListener(on_focused, "object:state-changed:focused")
    keys("Return")


def main_window():
    return wait_for(lambda: next((w for w in windows() if w.getRoleName() == "frame" and
                                  named(w, "Текст Библии") is not None), None), "reading window")


def dialog(key_names, title, close=("Escape",)):
    """Opens a window through its keys from the reading window, walks it and closes it."""
    activate(main_window().name)
    keys(*key_names)
    opened = wait_for(lambda: window(title), "window '%s' after %s" % (title, "+".join(key_names)))
    walk(title, opened)
    activate(title)
    keys(*close)
    wait_for(lambda: window(title) is None, "close of '%s'" % title)


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
# The accessibility bus is up once this client has asked for it, so the reader finds it at start.
pyatspi.Registry.getDesktop(0)
log = open("reader.log", "w")
reader = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
try:
    main = wait_for(lambda: window("Бытие"), "reading window captioned 'Бытие' on the accessibility bus")
    activate("Бытие")
    text = wait_for(lambda: named(main, "Текст Библии"), "text view named 'Текст Библии'")
    wait_for(lambda: text.getState().contains(pyatspi.STATE_FOCUSED), "focus in the text view")
    walk("Бытие (главное окно)", main)

    # The status bar's place after a jump with the reference box.
    # What takes the focus from here on, as a screen reader is told: the tree following the place
    # must not claim it while the reader types a reference and reads the text.
    told_focused = []

    def on_focused(event):
        if event.type == "object:text-caret-moved":
            if event.source.name == "Текст Библии":
                told_focused.append("caret moved")
        elif event.detail1 == 1:
            told_focused.append("%s %r" % (event.source.getRoleName(), event.source.name))
    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused", "object:text-caret-moved")
    pump()
    keys("ctrl+l")
    box = wait_for(lambda: focused_in(main) if focused_in(main).getRoleName() == "text" and
                   focused_in(main) != text else None, "focus in the reference box")
    typed("Ин 3:16")
    keys("Return")
    wait_for(lambda: window("Евангелие от Иоанна"), "caption 'Евангелие от Иоанна' after 'Ин 3:16'")
    main = window("Евангелие от Иоанна")
    expected = {"Книга": "Ин.", "Глава": "Гл.3", "Стих": "Ст.16"}
    for name, value in expected.items():
        panel = wait_for(lambda: named(main, name), "status panel named '%s'" % name)
        wait_for(lambda: panel.description == value,
                 "panel '%s' reading '%s' (it reads '%s')" % (name, value, panel.description))
    wait_for(lambda: text.description == "Евангелие от Иоанна, глава 3, стих 16",
             "the text view's description of the place (it reads '%s')" % text.description)
    print("status panels: " + ", ".join("%s %s" % item for item in expected.items()))
    wait_for(lambda: text.getState().contains(pyatspi.STATE_FOCUSED), "focus back in the text view after the jump")
    pump()
    pyatspi.Registry.deregisterEventListener(on_focused, "object:state-changed:focused", "object:text-caret-moved")
    if any(told.startswith("table cell") for told in told_focused):
        fail("the tree claimed the focus while it followed the place: %s" % told_focused)
    # Told of the focus after the caret's move, Orca takes the move for the focus's own and says
    # nothing; told before, it reads the new line and the place.
    landing = told_focused.index("text 'Текст Библии'") if "text 'Текст Библии'" in told_focused else -1
    if landing < 0 or "caret moved" in told_focused[:landing]:
        fail("the text view took the focus after the caret moved: %s" % told_focused)
    told_focused = [told for told in told_focused if told != "caret moved"]
    print("focus told during the jump: %s" % told_focused)

    # The line a screen reader reads at the caret is the verse, its number and text, without tabs.
    reading = text.queryText()
    line = wait_for(lambda: reading.getTextAtOffset(reading.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0],
                    "the caret's line")
    if not line.startswith("16 Ибо так возлюбил Бог мир") or "\t" in line:
        fail("the caret's line reads %r" % line)
    print("caret's line: %r" % line[:40])

    # The parallel passages, a list under the tree, opened with their key.
    activate(main.name)
    keys("ctrl+shift+p")
    wait_for(lambda: named(main, "Параллельные места", "list").getState().contains(pyatspi.STATE_SHOWING),
             "parallel passages after Ctrl+Shift+P")
    walk("Главное окно с параллельными местами", main)
    keys("ctrl+shift+p")

    # The word-search panel is a part of the reading window.
    activate(main.name)
    keys("ctrl+shift+f")
    panel = wait_for(lambda: named(main, "Поиск по словам", "frame") if
                     named(main, "Поиск по словам", "frame").getState().contains(pyatspi.STATE_SHOWING) else None,
                     "word-search panel")
    walk("Поиск по словам", panel)
    activate(main.name)
    keys("Escape")

    # The commentary that follows the caret, a panel of the reading window, at Ин. 3:16.
    activate(main.name)
    keys("ctrl+shift+t")
    commentary = wait_for(lambda: named(main, "Толкование", "frame") if
                          named(main, "Толкование", "frame").getState().contains(pyatspi.STATE_SHOWING) else None,
                          "commentary panel after Ctrl+Shift+T")
    wait_for(lambda: named(commentary, "Источник текста"), "the commentary's source in the panel")
    walk("Толкование", commentary)
    activate(main.name)
    keys("ctrl+shift+t")

    # The help page, a window of its own, from F1.
    activate(main.name)
    keys("F1")
    help_page = wait_for(lambda: next((w for w in windows() if w.name.endswith("справка") and
                                       w.getState().contains(pyatspi.STATE_SHOWING)), None), "help window after F1")
    walk("Справка", help_page)
    activate(help_page.name)
    keys("Escape")
    wait_for(lambda: not help_page.getState().contains(pyatspi.STATE_SHOWING), "close of the help window")

    # The commentary viewer and a map, from the contents tree with the keyboard as a reader opens
    # them: John's entry clicked (the text jumps there), Shift+Tab back to the tree, Right to show
    # what is listed under the book, Down to its commentary, Enter; then, back in the tree, End to
    # the supplements, Right, Down to the first map, Enter.
    def opened_window(known, what):
        return wait_for(lambda: next((w for w in windows() if w.name not in known and
                                      w.getState().contains(pyatspi.STATE_SHOWING)), None), what)

    activate(main.name)
    tree = wait_for(lambda: named(main, "Содержание"), "the contents tree")
    john = wait_for(lambda: named(tree, "Евангелие от Иоанна"), "tree entry 'Евангелие от Иоанна'")
    box = john.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    known = {w.name for w in windows() if w.getState().contains(pyatspi.STATE_SHOWING)}
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   check=True)
    wait_for(lambda: text.getState().contains(pyatspi.STATE_FOCUSED), "focus in the text after the book's entry")
    def open_walk_close(tree_keys, what):
        """The keys that choose an entry in the tree and open it; its window walked and closed."""
        keys(*tree_keys, "Right", "Down", "Return")
        opened = opened_window(known, what)
        walk(opened.name, opened)
        activate(opened.name)
        keys("Escape")
        wait_for(lambda: not opened.getState().contains(pyatspi.STATE_SHOWING), "close of '%s'" % opened.name)

    open_walk_close(["shift+Tab"], "the commentary viewer opened from the tree")
    activate(window("Евангелие от Иоанна").name)
    open_walk_close(["End"], "a map opened from the tree")

    dialog(["ctrl+g"], "Перейти к ...")
    dialog(["ctrl+d"], "Чтения дня")
    # Every page of the preferences, one after another with Ctrl+Tab.
    activate(main.name)
    keys("ctrl+comma")
    preferences = wait_for(lambda: window("Параметры"), "preferences after Ctrl+,")
    pages = wait_for(lambda: next((n for n in descendants(preferences) if n.getRoleName() == "page tab list"), None),
                     "the preferences' pages")
    titles = [tab.name for tab in pages if tab is not None and tab.getRoleName() == "page tab"]
    for title in titles:
        wait_for(lambda: pages.name == title, "preferences page '%s' (the pages' bar names its current one)" % title)
        walk("Параметры: " + title, preferences)
        activate("Параметры")
        keys("ctrl+Tab")
    keys("Escape")
    wait_for(lambda: window("Параметры") is None, "close of the preferences")

    # The find dialog, its hit list and the print choice for the hits.
    activate(main.name)
    keys("ctrl+f")
    find = wait_for(lambda: window("Поиск"), "find dialog after Ctrl+F")
    walk("Поиск", find)
    known = {w.name for w in windows() if w.getState().contains(pyatspi.STATE_SHOWING)}
    activate("Поиск")
    typed("свет")
    keys("Return")
    # The list's caption is the count of hits.
    hits = wait_for(lambda: next((w for w in windows() if w.name not in known and w.name.endswith("совпадений") and
                                  w.getState().contains(pyatspi.STATE_SHOWING)), None), "hit list after 'свет'")
    walk("Список найденных: " + hits.name, hits)
    activate(main.name)
    keys("ctrl+p")
    dialog_walked = wait_for(lambda: window("Печать"), "print choice after Ctrl+P")
    walk("Печать", dialog_walked)
    activate("Печать")
    keys("Escape")
    wait_for(lambda: window("Печать") is None, "close of the print choice")
    activate("Поиск")
    keys("Escape")
    wait_for(lambda: window("Поиск") is None, "close of the find dialog")

    # The reader's texts beside the Synodal, from their key: the panel asks for a text, Tab goes to
    # "Добавить", Space adds the one offered first (the shipped library is found in the build tree).
    # On a verse again (the tree left the caret at the book's start) for the verse's windows.
    activate(main.name)
    keys("ctrl+l")
    wait_for(lambda: focused_in(main) != text and focused_in(main).getRoleName() == "text", "the reference box")
    typed("Ин 3:16")
    keys("Return")
    wait_for(lambda: text.description == "Евангелие от Иоанна, глава 3, стих 16", "the caret on Ин. 3:16")
    main = window("Евангелие от Иоанна")
    activate(main.name)
    keys("ctrl+shift+e")
    # (On Linux Qt names a combo box by its current item; its label is told by a relation.)
    wait_for(lambda: any(n.getRoleName() == "combo box" and n.getState().contains(pyatspi.STATE_FOCUSED)
                         for n in descendants(main)), "focus in the choice of a text after Ctrl+Shift+E")
    keys("Tab")
    wait_for(lambda: focused_named(main, "Добавить текст"), "focus on 'Добавить текст'")
    keys("space")
    about = wait_for(lambda: next((n for n in descendants(main) if n.name.startswith("О тексте ") and
                                   n.getState().contains(pyatspi.STATE_SHOWING)), None), "a column added")
    texts = about.parent  # the panel that holds the column
    while texts is not None and texts.name != "Параллельные тексты":
        texts = texts.parent
    if texts is None:
        fail("the column's '%s' is not in a panel named 'Параллельные тексты'" % about.name)
    walk("Параллельные тексты", texts)
    # The column's "?" reached with Tab, Space opens the text's credits.
    focus_by_tab(main, about.name)
    keys("space")
    credits = wait_for(lambda: window(about.name), "window '%s'" % about.name)
    walk(about.name, credits)
    activate(about.name)
    keys("Escape")
    wait_for(lambda: window(about.name) is None, "close of '%s'" % about.name)
    activate(main.name)
    keys("ctrl+shift+e")
    wait_for(lambda: not texts.getState().contains(pyatspi.STATE_SHOWING), "the parallel texts panel closed")

    # The caret's verse in every text, from its key.
    activate(main.name)
    keys("ctrl+shift+k")
    compared = wait_for(lambda: shown_window_starting("Сравнить стих"), "'Сравнить стих' after Ctrl+Shift+K")
    title = compared.name
    walk(title, compared)
    activate(title)
    keys("Escape")
    wait_for(lambda: window(title) is None, "close of '%s'" % title)

    # The note editor beside the text, on the caret's verse; Esc leaves it.
    activate(main.name)
    keys("ctrl+shift+n")
    note = wait_for(lambda: focused_named(main, "Текст заметки", "text"), "focus in the note editor after Ctrl+Shift+N")
    editor = note.parent
    while editor is not None and editor.getRoleName() != "frame":
        editor = editor.parent
    walk("Заметка", editor or main)
    keys("Escape")
    wait_for(lambda: not note.getState().contains(pyatspi.STATE_SHOWING), "close of the note editor after Esc")

    # The panel of the reader's marks, and from its actions' menu the labels' window.
    activate(main.name)
    keys("ctrl+shift+m")
    search = wait_for(lambda: focused_named(main, "Искать в заметках"), "focus in 'Мои заметки' after Ctrl+Shift+M")
    marks_panel = search.parent
    while marks_panel is not None and marks_panel.getRoleName() != "frame":
        marks_panel = marks_panel.parent
    walk("Мои заметки", marks_panel or main)
    focus_by_tab(main, "Действия с заметками")
    keys("space")
    menu_item("Метки…")
    labels = wait_for(lambda: window("Метки"), "window 'Метки' from the actions' menu")
    walk("Метки", labels)
    activate("Метки")
    keys("Escape")
    wait_for(lambda: window("Метки") is None, "close of 'Метки'")
    activate(main.name)
    keys("ctrl+shift+m")
    wait_for(lambda: not search.getState().contains(pyatspi.STATE_SHOWING), "'Мои заметки' closed")
finally:
    if failures:
        print("\n".join(failures.values()), file=sys.stderr)
    reader.terminate()
    try:
        reader.wait(30)
    except subprocess.TimeoutExpired:
        reader.kill()

if failures:
    fail("%d objects without a name" % len(failures))
print("accessibility: every window walked, every control named")
