#!/usr/bin/env python3
"""Writes the enemy figure files into assets/figures/ (run from the repository root):

    python3 tools/figures/generate.py [figure ...]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figlib  # noqa: E402
import soldiers  # noqa: E402
import horse  # noqa: E402
import bosses  # noqa: E402

UNIT = 0.02  # world units per design unit: a foot soldier stands 2 units tall

FIGURES = {
    'sword_soldier': (soldiers.sword_soldier, soldiers.DRIVER),
    'spear_soldier': (soldiers.spear_soldier, soldiers.DRIVER),
    'axe_soldier': (soldiers.axe_soldier, soldiers.DRIVER),
    'javelin_soldier': (soldiers.javelin_soldier, soldiers.DRIVER),
    'enemy_archer': (soldiers.enemy_archer, soldiers.DRIVER),
    'crossbowman': (soldiers.crossbowman, soldiers.DRIVER),
    'horse': (horse.horse, horse.DRIVER),
    'horse_rider_bow': (lambda: horse.rider('bow'), horse.DRIVER),
    'horse_rider_crossbow': (lambda: horse.rider('crossbow'), horse.DRIVER),
    'horse_rider_javelin': (lambda: horse.rider('javelin'), horse.DRIVER),
    'viking': (bosses.viking, 'BodyPartVikingBoss'),
    'mask_boss': (bosses.mask_boss, 'SecretMaskBossBodyPart'),
    'godfather': (bosses.godfather, 'GodFatherBodyPart'),
}


# The states each animation driver plays; every figure must have an animation for each.
DRIVER_STATES = {
    'BodyPartEnemy': ['Idle', 'Run', 'Attack', 'KnockBack', 'DieBody', 'DieHead', 'DieLower'],
    'BodyPartHorseEnemy': ['Idle', 'Walk', 'Run', 'Attack', 'KnockBack', 'Die'],
    'BodyPartVikingBoss': ['Idle', 'IdleNoShield', 'AttackNoShield', 'AttackShield', 'DieBody', 'DieHead', 'DieLower',
                           'KnockBack', 'MoveNoShield', 'MoveShield', 'ShieldBroken', 'Smile', 'SmileRunTo'],
    'SecretMaskBossBodyPart': ['IdleBow', 'IdleSword', 'AttackBow', 'AttackSword', 'Die', 'DropBowDrawSword', 'Intro',
                               'Jump', 'KnockBackBow', 'KnockBackSword', 'Run', 'RunToIntro'],
    'GodFatherBodyPart': ['Idle', 'Attack', 'Die', 'Dizzy', 'DizzyRun', 'Growl', 'Intro', 'Jump', 'JumpDownToIntro',
                          'SkillAttack', 'SkillPrepare', 'SkillPrepareIdle', 'Walk'],
}


# Animations that the drivers loop: each must end in the pose it starts with.
LOOPED = {
    'BodyPartEnemy': ['Idle', 'Run'],
    'BodyPartHorseEnemy': ['Idle', 'Walk', 'Run'],
    'BodyPartVikingBoss': ['Idle', 'IdleNoShield', 'MoveNoShield', 'MoveShield', 'SmileRunTo'],
    'SecretMaskBossBodyPart': ['IdleBow', 'IdleSword', 'Jump', 'Run', 'RunToIntro'],
    'GodFatherBodyPart': ['Idle', 'DizzyRun', 'JumpDownToIntro', 'SkillPrepareIdle', 'Walk'],
}


def check_loops(name, doc, driver):
    """Every timeline of a looped animation ends where it starts (turns may differ by whole
    turns), at the animation's end."""
    bad = []
    for anim in LOOPED[driver]:
        a = doc['animations'][anim]
        for bone, tl in a.get('bones', {}).items():
            for kind, keys in tl.items():
                f, l = keys[0], keys[-1]
                fields = ['value'] if kind == 'rotate' else ['x', 'y']
                for k in fields:
                    d = l[k] - f[k]
                    if kind == 'rotate':
                        d = (d + 180) % 360 - 180
                    if abs(d) > 1e-3 or abs(l['time'] - a['duration']) > 1e-6 or f['time'] != 0:
                        bad.append('%s.%s.%s' % (anim, bone, kind))
        for slot, tl in a.get('slots', {}).items():
            for kind, keys in tl.items():
                if kind == 'color' and keys[0]['color'] != keys[-1]['color']:
                    bad.append('%s.%s.color' % (anim, slot))
    if bad:
        sys.exit('%s: looped animations that do not close: %s' % (name, ', '.join(sorted(set(bad)))))


GENERATED = 'Written by tools/figures/generate.py: change the Python there and run it again. '
NOTES = {
    'sword_soldier': 'Swordsman. The blow lands 0.4 s into Attack.',
    'spear_soldier': 'Spearman. The thrust lands 0.4 s into Attack.',
    'axe_soldier': 'Axe thrower. The axe leaves the hand 0.4 s into Attack.',
    'javelin_soldier': 'Javelin thrower. The javelin leaves the hand 0.4 s into Attack; the bone aim tilts the upper body.',
    'enemy_archer': 'Enemy archer. The arrow leaves the string 0.6 s into Attack; the bone aim tilts the upper body.',
    'crossbowman': 'Crossbowman. The bolt leaves 0.35 s into Attack; the bone aim turns the upper body to the target.',
    'horse': 'The riders\' horse. Skins by rider: default (bowman), crossbow, javelin. Stand a rider file at the '
             'same origin; its horse-body bone moves exactly as this file\'s.',
    'horse_rider_bow': 'Mounted bowman, riding horse.json. The arrow leaves 0.6 s into Attack; aim is the upper body.',
    'horse_rider_crossbow': 'Mounted crossbowman, riding horse.json. The bolt leaves 0.35 s into Attack; aim is the upper body.',
    'horse_rider_javelin': 'Mounted javelin thrower, riding horse.json. The javelin leaves 0.4 s into Attack; aim is the upper body.',
    'viking': 'Viking boss. Once the shield is broken, wear the skin no-shield so that the deaths leave it off. '
              'Blows land 0.42 s (AttackShield) and 0.45 s (AttackNoShield) into the attacks.',
    'mask_boss': 'Masked boss. The arrow leaves 0.6 s into AttackBow; the sword lands 0.3 s into AttackSword; '
                 'Die shows him with the sword. The bone aim tilts the upper body.',
    'godfather': 'GodFather. The rock leaves the hand 0.62 s into Attack. Skin wave-20 dresses the second form.',
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'figures')
    names = sys.argv[1:] or list(FIGURES)
    for name in names:
        build, driver = FIGURES[name]
        fig = build()
        missing = [s for s in DRIVER_STATES[driver] if s not in fig.animations]
        if missing:
            sys.exit('%s: no animation for %s' % (name, ', '.join(missing)))
        doc = figlib.figure_json(fig, driver, UNIT, GENERATED + NOTES[name])
        check_loops(name, doc, driver)
        path = os.path.normpath(os.path.join(root, name + '.json'))
        with open(path, 'w') as f:
            f.write(dump(doc))
        print('wrote', path)


def dump(doc):
    """JSON with one level per line, but any object or array that fits in a short line kept
    on it (bones, slots, shapes and keys read one to a line)."""
    def compact(v):
        return json.dumps(v, separators=(', ', ': '))

    def out(v, indent):
        c = compact(v)
        if len(c) + indent <= 118 or not isinstance(v, (dict, list)):
            return c
        pad = ' ' * (indent + 1)
        if isinstance(v, dict):
            items = [pad + json.dumps(k) + ': ' + out(x, indent + 1) for k, x in v.items()]
            return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
        items = [pad + out(x, indent + 1) for x in v]
        return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'
    return out(doc, 0) + '\n'


if __name__ == '__main__':
    main()
