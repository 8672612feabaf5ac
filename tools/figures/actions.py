"""Animations that every foot soldier shares (idle, run, stagger and the three deaths),
shaped by the pose a kind holds its weapon in."""

from humanoid import breathe, cycle, fall_back, fall_forward, gait, legs, merge, recoil, stance


def put(*poses):
    """Later poses replace earlier ones bone by bone (merge adds them instead)."""
    out = {}
    for p in poses:
        out.update(p)
    return out


def cycle_keys(anim, duration, fn, samples):
    return cycle(anim, duration, fn, samples)


def idle(fig, d, guard, name='Idle', dur=1.6, wide=1.0, crouch=0.0, extra=None):
    a = fig.animation(name, dur, ease=0)
    cycle(a, dur, lambda p: merge(put(stance(d, wide, crouch), guard), breathe(d, p), extra(p) if extra else {}), 8)
    return a


def run(fig, d, carry, name='Run', dur=0.52, run_=True, amp=1.0, lean=None, keep_back=False, keep_front=False,
        extra=None, samples=10):
    """carry: arm angles that replace the swinging arm(s) that hold something. The cycle
    length is chosen so that the stride keeps up with the ground the figure covers (a
    soldier's walker moves 5 units a second), so the feet do not skate."""
    def f(p):
        g = gait(d, p, run_, amp, lean)
        if keep_front:
            for b in ('arm-front', 'forearm-front', 'hand-front'):
                g.pop(b, None)
        if keep_back:
            for b in ('arm-back', 'forearm-back', 'hand-back'):
                g.pop(b, None)
        return merge(g, carry, extra(p) if extra else {})
    a = fig.animation(name, dur, ease=0)
    cycle(a, dur, f, samples)
    return a


def knockback(fig, d, guard, name='KnockBack', dur=0.5, strength=1.0):
    a = fig.animation(name, dur)
    base = put(stance(d), guard)
    a.key(0, base)
    a.key(0.1, merge(recoil(d, strength), guard))
    a.key(0.22, merge(recoil(d, strength * 0.8), guard))
    a.key(dur, base)
    return a


def zero_limbs(guard):
    return {k: 0 for k in guard}


def die_head(fig, d, guard, name='DieHead', dur=1.0, fling=None):
    """Shot in the head: it snaps back and he goes over backwards, stiff."""
    a = fig.animation(name, dur)
    fl = fling or {'arm-front': 70, 'forearm-front': 20, 'arm-back': 80, 'forearm-back': 30}
    a.key(0, put(stance(d), guard))
    a.key(0.08, put(stance(d), guard, {'head': 55, 'torso': 14}, {k: v * 0.6 for k, v in fl.items()}))
    a.key(0.32, put(legs(d, -14, -12, 16, -24, ground=False), {'root': {'r': 28, 't': (-1, 1)}, 'head': 45, 'torso': 18,
                                                                 'hip': {'t': (0, -1)}}, fl))
    a.key(0.6, put(legs(d, -4, -20, 30, -50, ground=False), fall_back(d, 88), {'head': 20, 'torso': 6, 'hip': {'t': (0, 0)},
                                                                                 'arm-front': 150, 'forearm-front': 10,
                                                                                 'arm-back': 165, 'forearm-back': 15,
                                                                                 'hand-front': -70, 'hand-back': -90}))
    a.key(0.7, put(legs(d, -4, -22, 34, -56, ground=False), fall_back(d, 83, 12 * d.g), {'head': 28, 'torso': 8, 'hip': {'t': (0, 0)},
                                                                                       'arm-front': 140, 'forearm-front': 20,
                                                                                       'arm-back': 158, 'forearm-back': 20,
                                                                                       'hand-front': -70, 'hand-back': -90}))
    a.key(0.82, put(legs(d, -4, -20, 26, -44, ground=False), fall_back(d, 88), {'head': 24, 'torso': 6, 'hip': {'t': (0, 0)},
                                                                                  'arm-front': 150, 'forearm-front': 10,
                                                                                  'arm-back': 165, 'forearm-back': 15,
                                                                                  'hand-front': -70, 'hand-back': -90}))
    a.key(dur, put(legs(d, -4, -20, 26, -44, ground=False), fall_back(d, 88), {'head': 24, 'torso': 6, 'hip': {'t': (0, 0)},
                                                                                 'arm-front': 150, 'forearm-front': 10,
                                                                                 'arm-back': 165, 'forearm-back': 15,
                                                                                 'hand-front': -70, 'hand-back': -90}))
    return a


def die_body(fig, d, guard, name='DieBody', dur=1.1):
    """Shot in the body: he doubles over, drops to his knees and falls on his face."""
    a = fig.animation(name, dur)
    clutch = {'arm-front': 30, 'forearm-front': 105, 'arm-back': 40, 'forearm-back': 95}
    a.key(0, put(stance(d), guard))
    a.key(0.1, put(legs(d, -14, -14, 10, -22, hip_dx=-3), {'torso': -32, 'head': -18}, clutch))
    a.key(0.42, put(legs(d, 30, -118, 48, -128), {'torso': -24, 'head': -10}, clutch))
    a.key(0.52, put(legs(d, 28, -114, 46, -124), {'torso': -30, 'head': -14}, clutch))
    flat = {'arm-front': 172, 'forearm-front': 8, 'hand-front': -95, 'arm-back': 125, 'forearm-back': 30, 'hand-back': -70}
    a.key(0.8, put(legs(d, 20, -70, 30, -80, ground=False), fall_forward(d, -80, 9 * d.g),
                   {'torso': -6, 'head': 10, 'hip': {'t': (0, 0)}}, flat))
    a.key(0.9, put(legs(d, 18, -66, 28, -76, ground=False), fall_forward(d, -76, 11 * d.g),
                   {'torso': -8, 'head': 14, 'hip': {'t': (0, 0)}}, flat, {'arm-front': 165}))
    a.key(dur, put(legs(d, 14, -60, 24, -70, ground=False), fall_forward(d, -82, 9 * d.g),
                   {'torso': -6, 'head': 12, 'hip': {'t': (0, 0)}}, flat))
    return a


def die_lower(fig, d, guard, name='DieLower', dur=1.2):
    """Shot in the legs: the front leg gives, he sits down hard and tips over backwards."""
    a = fig.animation(name, dur)
    a.key(0, put(stance(d), guard))
    a.key(0.12, put(legs(d, -18, -10, 34, -78), {'torso': -16, 'head': -6, 'arm-front': 45, 'forearm-front': 20,
                                                  'arm-back': 70, 'forearm-back': 30}))
    a.key(0.45, put(legs(d, 76, -84, 86, -100), {'torso': 6, 'head': 4, 'arm-front': 30, 'forearm-front': 30,
                                                  'arm-back': -30, 'forearm-back': 10}))
    a.key(0.55, put(legs(d, 72, -80, 84, -96, lift=1.5), {'torso': 10, 'head': 8, 'arm-front': 35, 'forearm-front': 35,
                                                           'arm-back': -35, 'forearm-back': 10}))
    a.key(0.95, put(legs(d, 70, -70, 80, -80, ground=False), {'root': {'r': 62, 't': (-10, 4)}, 'hip': {'t': (0, -22 * d.h)},
                                                              'torso': 16, 'head': 14, 'arm-front': 120, 'forearm-front': 20,
                                                              'arm-back': 140, 'forearm-back': 10, 'hand-front': -25,
                                                              'hand-back': -40}))
    a.key(dur, put(legs(d, 66, -64, 76, -74, ground=False), {'root': {'r': 70, 't': (-10, 5)}, 'hip': {'t': (0, -22 * d.h)},
                                                             'torso': 18, 'head': 16, 'arm-front': 130, 'forearm-front': 15,
                                                             'arm-back': 150, 'forearm-back': 10, 'hand-front': -35,
                                                             'hand-back': -50}))
    return a
