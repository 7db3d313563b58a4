object FRMJ4: TFRMJ4
  Left = 202
  Top = 133
  Width = 544
  Height = 375
  Caption = 'FRMJ4'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Image1: TImage
    Left = 96
    Top = 0
    Width = 353
    Height = 241
    Center = True
    Stretch = True
    Picture.Resource = 'card4.jpg'
  end
  object Label1: TLabel
    Left = 120
    Top = 256
    Width = 298
    Height = 16
    Caption = 'O número escolhido esta em que cor ? ?? ?'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Button1: TButton
    Left = 8
    Top = 32
    Width = 75
    Height = 25
    Caption = '&Rosa'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 0
    Width = 75
    Height = 25
    Caption = '&Marrom'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button2Click
  end
  object EdRosa: TEdit
    Left = 9
    Top = 88
    Width = 0
    Height = 21
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 2
    Text = '0'
  end
  object EdBrancor: TEdit
    Left = 8
    Top = 120
    Width = 1
    Height = 21
    Color = clScrollBar
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 3
    Text = '0'
  end
end
