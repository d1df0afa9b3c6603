#!/usr/bin/python3
"""What a running program shows, read through the accessibility bus as a screen reader would.

    accessibility.py boxes PID     one line per box on screen: its title, its text (the
                                   labels, line breaks as spaces, joined by " | ") and the
                                   screen centre of its first button, separated by tabs
    accessibility.py selected PID  the text of each selected node of a tree on screen
    accessibility.py controls PID  one line per control on screen that takes the focus or
                                   a press: its role, its name and its description, by tabs

Nothing when the program shows none or is not on the bus yet.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BOX_ROLES = {Atspi.Role.ALERT, Atspi.Role.DIALOG}
TREE_ROLES = {Atspi.Role.TREE, Atspi.Role.TREE_TABLE}
# Nodes of trees and lines of lists: their text is the contents, not a control's name.
TREE_ITEM_ROLES = {Atspi.Role.TREE_ITEM, Atspi.Role.TABLE_CELL, Atspi.Role.LIST_ITEM, Atspi.Role.COLUMN_HEADER}


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def has(node, state):
    return node.get_state_set().contains(state)


def describe(box):
    labels, button = [], None
    for node in walk(box):
        role = node.get_role()
        if role == Atspi.Role.LABEL and node.get_name():
            labels.append(" ".join(node.get_name().split()))
        elif role == Atspi.Role.PUSH_BUTTON and button is None and has(node, Atspi.StateType.SHOWING):
            r = node.get_extents(Atspi.CoordType.SCREEN)
            button = f"{r.x + r.width // 2} {r.y + r.height // 2}"
    return f"{box.get_name()}\t{' | '.join(labels)}\t{button or ''}"


def boxes(window):
    if window.get_role() in BOX_ROLES and has(window, Atspi.StateType.SHOWING):
        yield describe(window)


def selected(window):
    for tree in walk(window):
        if tree.get_role() in TREE_ROLES and has(tree, Atspi.StateType.SHOWING):
            for node in children(tree):
                if has(node, Atspi.StateType.SELECTED):
                    yield node.get_name()


def reachable(node):
    if has(node, Atspi.StateType.FOCUSABLE):
        return True
    action = node.get_action_iface()
    return action is not None and action.get_n_actions() > 0


def controls(window):
    for node in walk(window):
        if node.get_role() not in TREE_ITEM_ROLES and has(node, Atspi.StateType.SHOWING) and reachable(node):
            yield f"{node.get_role_name()}\t{node.get_name()}\t{node.get_description()}"


def main():
    report = {"boxes": boxes, "selected": selected, "controls": controls}[sys.argv[1]]
    pid = int(sys.argv[2])
    for app in children(Atspi.get_desktop(0)):
        try:
            if app.get_process_id() != pid:
                continue
            for window in children(app):
                for line in report(window):
                    print(line)
        except GLib.Error:
            continue  # an application that went away while it was read


if __name__ == "__main__":
    main()
